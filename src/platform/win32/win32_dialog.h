#pragma once
// The script's dialog as a real top-level window with standard controls.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog_ui.h"
#include "platform/win32/win32_picture.h"
#include "platform/win32/win32_picture_clicks.h"
#include "platform/win32/win32_task_icon.h"

struct HWND__;
struct HMENU__;
struct HFONT__;
struct HBRUSH__;

namespace corvane {

class Win32Application;

// True for the window of a script's dialog, whose keys the message loop lets move the focus
// and press the default button.
bool IsDialogWindow(HWND__* window);

class Win32Dialog : public DialogUi {
public:
    // The input box is owned by the dialog window, or by the application window while no
    // dialog exists.
    explicit Win32Dialog(Win32Application& application) : application_(application) {}
    ~Win32Dialog() override;
    Win32Dialog(const Win32Dialog&) = delete;
    Win32Dialog& operator=(const Win32Dialog&) = delete;

    int CaptionHeight() override;
    int PixelsPerInch() override;
    int ScreenWidth() override;
    int ScreenHeight() override;

    void MakeWindow(DialogEvents& events) override;
    void AddControl(int id, const ControlSpec& spec) override;
    void AddPopupMenu(int id, const std::vector<std::string>& captions) override;
    void ShowWindow(const WindowSpec& spec) override;
    void DestroyWindow() override;
    void SetTitle(const std::string& caption) override;
    WindowPlacement Placement() override;
    void StopAcceptingDrops() override;
    void SetWaitCursor(bool wait) override;
    bool ShowPopupMenu(int menuId) override;
    void LetUserAct(bool endless) override;

    void SetText(int id, const std::string& text) override;
    std::string Text(int id) override;
    void SetCheckState(int id, int state) override;
    int CheckState(int id) override;
    void SelectOption(int id, int index) override;
    int SelectedOption(int id) override;
    void SetProgress(int id, int position) override;
    bool LoadPicture(int id, const std::string& path) override;
    void SetVisible(int id, bool visible) override;
    void SetEnabled(int id, bool enabled) override;
    void Focus(int id) override;
    void SetIconTip(int id, const std::string& tip) override;
    bool LoadTrayIcon(int id, const std::string& path) override;
    bool SetIconActive(int id, bool active) override;

    int ItemCount(int id) override;
    std::string ItemText(int id, int index) override;
    void SetItemText(int id, int index, const std::string& text) override;
    int AddItem(int id, const std::string& text) override;
    void InsertItem(int id, int index, const std::string& text) override;
    void DeleteItem(int id, int index) override;
    void ClearItems(int id) override;
    int SelectedItem(int id) override;
    void SelectItem(int id, int index) override;

    std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& initial) override;
    std::optional<std::string> ChooseFile(const std::string& filter, const std::string& title,
                                          const std::string& initial) override;
    std::optional<std::string> ChooseFolder(const std::string& title) override;

    // The window procedure's work: true when the message was handled, with its result.
    bool Handle(unsigned message, unsigned long long wParam, long long lParam, long long& result);

protected:
    // What the window holds of each control; the parity mode reads the real controls
    // through it and acts on them.
    struct Control {
        ControlSpec spec;
        HWND__* window = nullptr;
        std::vector<HWND__*> options;  // the option buttons of a radio group
        // The selected option of a radio group, or item of a list or combo box, as the
        // window last showed it: a choice of the user's is new only when it differs.
        int selected = -1;
        std::unique_ptr<Win32Picture> picture;  // the picture a picture control shows
        std::unique_ptr<Win32TaskIcon> icon;    // the notification icon
        ClickablePicture clicks;
        HBRUSH__* background = nullptr;  // the brush of a STYLE background colour
    };

    Control* Find(int id);
    HWND__* WindowHandle() const { return window_; }
    const std::map<int, Control>& Controls() const { return controls_; }
    // The popup menu that a right click shows; null without one.
    HMENU__* ActiveMenu() const;

private:
    void ForgetWaitPasses();
    bool Activated(bool active);
    bool FocusMovedToAnother(HWND__* control) const;
    HWND__* Make(const char* windowClass, const std::string& text, unsigned long style,
                 const ControlSpec& spec, int childId);
    void Command(int childId, int code);
    void ReportSelection(int id, Control& control);
    void RememberSelection(int id);
    int SortedPlace(int id, const std::string& text);
    int DefaultButtonId() const;
    HBRUSH__* Colour(void* deviceContext, HWND__* child);
    void SizeLabel(ControlSpec& place, HFONT__* font);
    bool Draw(const void* item);
    void LayOutStatusPanels();
    void RedrawBeneath(HWND__* child);

    Win32Application& application_;
    HWND__* window_ = nullptr;
    DialogEvents* events_ = nullptr;
    std::map<int, Control> controls_;
    std::map<int, HMENU__*> menus_;
    std::vector<HFONT__*> fonts_;
    int activeMenu_ = -1;
    bool waitCursor_ = false;
    HWND__* focusBeforeLeaving_ = nullptr;  // the control to focus again on coming back
};

}  // namespace corvane
