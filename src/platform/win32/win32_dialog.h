#pragma once
// The script's dialog as a real top-level window with standard controls.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/native_dialog.h"
#include "platform/win32/win32_control.h"

struct HWND__;
struct HMENU__;
struct HFONT__;

namespace corvane {

class Win32Application;

// True for the window of a script's dialog, whose keys the message loop lets move the focus
// and press the default button.
bool IsDialogWindow(HWND__* window);

class Win32Dialog : public NativeDialog {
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
    // The window counts WAIT's passes for a driver from outside (win32_wait_passes.cpp); only
    // the test runtime asks for it.
    void CountWaitPasses() { countsWaitPasses_ = true; }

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
    Win32Control* Find(int id);
    NativeControl* Control(int id) override { return Find(id); }
    HWND__* WindowHandle() const { return window_; }
    const std::map<int, std::unique_ptr<Win32Control>>& Controls() const { return controls_; }
    // The popup menu that a right click shows; null without one.
    HMENU__* ActiveMenu() const;

private:
    // A message of the window procedure, and where its handler puts the result.
    struct Message {
        unsigned long long wParam;
        long long lParam;
        long long& result;
    };
    using MessageHandler = bool (Win32Dialog::*)(Message& message);
    struct MessageEntry {
        unsigned message;
        MessageHandler handle;
    };
    static const MessageEntry kMessageHandlers[];

    bool OnClose(Message& message);
    bool OnActivate(Message& message);
    bool OnGetDefaultId(Message& message);
    bool OnCommand(Message& message);
    bool OnControlColour(Message& message);
    bool OnDrawItem(Message& message);
    bool OnSize(Message& message);
    bool OnContextMenu(Message& message);
    bool OnSetCursor(Message& message);
    bool OnDropFiles(Message& message);

    void ForgetWaitPasses();
    bool Activated(bool active);
    // The control whose child window has that id.
    Win32Control* FindChild(int childId);
    HFONT__* FontFor(const ControlLook& look);
    int DefaultButtonId() const;
    void LayOutStatusPanels();

    Win32Application& application_;
    HWND__* window_ = nullptr;
    DialogEvents* events_ = nullptr;
    std::map<int, std::unique_ptr<Win32Control>> controls_;
    std::map<int, HMENU__*> menus_;
    std::vector<HFONT__*> fonts_;
    int activeMenu_ = -1;
    bool waitCursor_ = false;
    bool countsWaitPasses_ = false;
    HWND__* focusBeforeLeaving_ = nullptr;  // the control to focus again on coming back
};

}  // namespace corvane
