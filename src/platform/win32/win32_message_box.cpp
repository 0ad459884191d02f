#include "platform/win32/win32_message_box.h"

#include <windows.h>

#include <vector>

namespace corvane {
namespace {

// Disables the visible and enabled top-level windows of this thread but one for its
// lifetime, and enables them again afterwards; the control that had the focus then gets it
// back (with its window's activation), so that the user goes on typing where they were.
class ThreadWindowsDisabled {
public:
    explicit ThreadWindowsDisabled(HWND spared) : spared_(spared), focus_(GetFocus()) {
        EnumThreadWindows(GetCurrentThreadId(), &ThreadWindowsDisabled::Collect,
                          reinterpret_cast<LPARAM>(this));
        for (HWND window : disabled_)
            EnableWindow(window, FALSE);
    }
    ~ThreadWindowsDisabled() {
        for (HWND window : disabled_)
            EnableWindow(window, TRUE);
        if (focus_ != nullptr && IsWindow(focus_) && IsWindowVisible(focus_) &&
            IsWindowEnabled(focus_))
            SetFocus(focus_);
    }
    ThreadWindowsDisabled(const ThreadWindowsDisabled&) = delete;
    ThreadWindowsDisabled& operator=(const ThreadWindowsDisabled&) = delete;

private:
    static BOOL CALLBACK Collect(HWND window, LPARAM self) {
        auto* disabler = reinterpret_cast<ThreadWindowsDisabled*>(self);
        if (window == disabler->spared_ || !IsWindowVisible(window) || !IsWindowEnabled(window)) {
            return TRUE;
        }
        try {
            disabler->disabled_.push_back(window);
        } catch (...) {
            return FALSE;  // nothing may unwind through the enumeration
        }
        return TRUE;
    }

    HWND spared_;
    HWND focus_;
    std::vector<HWND> disabled_;
};

BOOL CALLBACK FindTopmost(HWND window, LPARAM found) {
    if (!IsWindowVisible(window) || (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) == 0)
        return TRUE;
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
}

// A box shown while one of the program's windows stays on top goes on top too: otherwise it
// would open behind that window, which it disables.
UINT TopmostFlag() {
    bool found = false;
    EnumThreadWindows(GetCurrentThreadId(), &FindTopmost, reinterpret_cast<LPARAM>(&found));
    return found ? MB_TOPMOST : 0;
}

}  // namespace

int ShowOwnedMessageBox(HWND owner, const std::string& caption, const std::string& text,
                        int flags) {
    // The owner is disabled by the box itself.
    const UINT topmost = TopmostFlag();
    const ThreadWindowsDisabled others(owner);
    return MessageBoxA(owner, text.c_str(), caption.c_str(),
                       static_cast<UINT>(flags & 0xFFFF) | topmost);
}

}  // namespace corvane
