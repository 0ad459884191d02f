#pragma once
// The notification-area icon of a dialog: an icon and a tip in the shell's tray, with a
// window of its own (a child of the dialog, of no size) to which the shell reports the
// mouse on the icon. A release of the left button over the icon is reported as a click.
#include <string>

#include "platform/dialog_ui.h"

struct HWND__;
struct HICON__;

namespace corvane {

class Win32TaskIcon {
public:
    Win32TaskIcon(HWND__* dialog, DialogEvents* events, int controlId);
    ~Win32TaskIcon();
    Win32TaskIcon(const Win32TaskIcon&) = delete;
    Win32TaskIcon& operator=(const Win32TaskIcon&) = delete;

    HWND__* Window() const { return window_; }
    // Takes over the icon; the shell is told when the icon shows.
    void SetIcon(HICON__* icon);
    // Keeps the first 64 characters, of which the shell shows 63.
    void SetToolTip(const std::string& tip);
    // Adds or removes the icon; true when the shell holds what was asked.
    bool SetActive(bool active);
    const std::string& ToolTip() const { return tip_; }
    bool Active() const { return active_; }

    // The shell's report of the mouse on the icon.
    void Notified(unsigned long long iconId, long long mouseMessage);

private:
    bool Notify(unsigned long operation);

    HWND__* window_ = nullptr;
    DialogEvents* events_;
    int controlId_;
    HICON__* icon_ = nullptr;
    std::string tip_;
    int taskIconId_ = 0;  // the icon's identifier towards the shell
    bool active_ = false;
};

}  // namespace corvane
