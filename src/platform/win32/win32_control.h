#pragma once
// One native object per control kind (platform/native_dialog.h): each makes its windows and
// answers the operations its kind has. The dialog picks the kind's maker from a table and
// otherwise never asks which kind a control is.
#include <memory>
#include <span>
#include <string>

#include "platform/dialog_ui.h"
#include "platform/native_dialog.h"

struct HWND__;
struct HFONT__;
struct HBRUSH__;
struct HDC__;
struct tagDRAWITEMSTRUCT;

namespace corvane {

class Win32TaskIcon;

// Child window ids: the control's id times the slots, its option buttons after it.
inline constexpr int kOptionSlots = 128;

// What a control is made with: the dialog window it lies on, where it reports what the user
// does, its id there and the font it shows its text in (the dialog owns the font).
struct ControlContext {
    HWND__* dialog;
    DialogEvents* events;
    int id;
    HFONT__* font;
};

class Win32Control : public NativeControl {
public:
    Win32Control(const ControlContext& context, const ControlSpec& spec);
    ~Win32Control() override;
    Win32Control(const Win32Control&) = delete;
    Win32Control& operator=(const Win32Control&) = delete;

    const ControlSpec& Spec() const { return spec_; }
    // The window that is shown, moved, enabled and focused.
    HWND__* Window() const { return window_; }

    // The text of the control's window.
    void SetText(const std::string& text) override;
    std::string Text() override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void Focus() override;

    // A notification of one of the control's windows: part 0 is the control itself, part n
    // its n-th option button.
    virtual void Notified(int part, int code) {
        (void)part;
        (void)code;
    }
    // Paints an owner-drawn control.
    virtual void Paint(const tagDRAWITEMSTRUCT& item) { (void)item; }

    // For the parity mode, which reads and works the real windows: the option buttons of a
    // group and the notification icon.
    virtual std::span<HWND__* const> OptionWindows() const { return {}; }
    virtual const Win32TaskIcon* Icon() const { return nullptr; }

    // The colours of a control with a STYLE that gives them: the brush of its background,
    // null for the others.
    HBRUSH__* Colour(HDC__* context);

protected:
    // Makes a child window of the dialog in the control's font, at the place given.
    HWND__* MakeChild(const char* windowClass, const std::string& text, unsigned long style,
                      const ControlSpec& place, int part = 0) const;
    // Tells the dialog of what the user did.
    DialogEvents& Events() const { return *context_.events; }
    int Id() const { return context_.id; }
    HWND__* Dialog() const { return context_.dialog; }

    HWND__* window_ = nullptr;

private:
    ControlContext context_;
    ControlSpec spec_;
    HBRUSH__* background_ = nullptr;  // the brush of a STYLE background colour
};

// True when the focus went from a control to another control of its dialog, not to a box or
// another program, nor within the control itself (a combo box and its edit field): only that
// raises the control's EXIT event. The new focus is already set while the old one hears of
// its loss.
bool FocusMovedToAnother(HWND__* dialog, HWND__* control);

// The maker of each kind, one file of controls apiece.
std::unique_ptr<Win32Control> MakeControl(const ControlContext& context, const ControlSpec& spec);
// The common control classes the kinds' windows need, for InitCommonControlsEx.
unsigned long CommonControlClasses();
std::unique_ptr<Win32Control> MakeButton(const ControlContext& context, const ControlSpec& spec);
std::unique_ptr<Win32Control> MakeEdit(const ControlContext& context, const ControlSpec& spec);
std::unique_ptr<Win32Control> MakeLabel(const ControlContext& context, const ControlSpec& spec);
std::unique_ptr<Win32Control> MakeStatusLine(const ControlContext& context,
                                             const ControlSpec& spec);
std::unique_ptr<Win32Control> MakeProgressBar(const ControlContext& context,
                                              const ControlSpec& spec);
std::unique_ptr<Win32Control> MakeCheckBox(const ControlContext& context, const ControlSpec& spec);
std::unique_ptr<Win32Control> MakeOptionGroup(const ControlContext& context,
                                              const ControlSpec& spec);
std::unique_ptr<Win32Control> MakeListBox(const ControlContext& context, const ControlSpec& spec);
std::unique_ptr<Win32Control> MakeComboBox(const ControlContext& context, const ControlSpec& spec);
std::unique_ptr<Win32Control> MakePicture(const ControlContext& context, const ControlSpec& spec);
std::unique_ptr<Win32Control> MakeTaskIcon(const ControlContext& context, const ControlSpec& spec);

}  // namespace corvane
