/*
 * Keeps one icon in the shell's notification area in step with the icon, tip and active flag held
 * here. The setters store the new value and tell the shell only while the icon shows; SetActive
 * adds or removes it, and Notify builds the record for each of these requests. In the other
 * direction the shell sends its mouse reports to the child window, whose procedure finds the
 * object through the window's user data and calls Notified.
 */
#include "platform/win32/win32_task_icon.h"

#include <windows.h>

#include <shellapi.h>

#include <stdexcept>

namespace corvane {
namespace {

constexpr char kTaskIconClass[] = "CorvaneTaskIcon";
constexpr UINT kCallbackMessage = WM_USER;
constexpr std::size_t kToolTipLength = 64;
// The first form of the shell's record, which every shell knows: the tip holds 63
// characters and the terminating zero.
constexpr DWORD kRecordSize = NOTIFYICONDATAA_V1_SIZE;
constexpr int kRecordTipSize = 64;
// With 4-byte pointers the record is six fields of 4 bytes and the 64-byte tip, 24 + 64 = 88.
static_assert(sizeof(void*) != 4 || kRecordSize == 88);

LRESULT CALLBACK TaskIconProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* icon = reinterpret_cast<Win32TaskIcon*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // Messages sent while the window is being created arrive before the constructor stores the
    // object, so a null pointer is normal here and gets the default handling.
    if (message != kCallbackMessage || icon == nullptr)
        return DefWindowProcA(window, message, wParam, lParam);
    icon->Notified(wParam, static_cast<long long>(lParam));
    return 0;
}

void RegisterTaskIconClass() {
    static bool registered = false;
    if (registered) return;
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &TaskIconProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kTaskIconClass;
    if (RegisterClassExA(&windowClass) == 0)
        throw std::runtime_error("cannot register the notification icon's window class");
    // Set only after success, so a failed registration is tried again by the next icon.
    registered = true;
}

}  // namespace

Win32TaskIcon::Win32TaskIcon(HWND dialog, DialogEvents* events, int controlId)
    : events_(events), controlId_(controlId) {
    RegisterTaskIconClass();
    window_ = CreateWindowExA(0, kTaskIconClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, dialog,
                              nullptr, GetModuleHandleA(nullptr), nullptr);
    if (window_ == nullptr) throw std::runtime_error("cannot create the notification icon");
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32TaskIcon::~Win32TaskIcon() {
    // The shell must let go of the icon first, while the window and the icon handle that identify
    // and draw it still exist.
    SetActive(false);
    if (icon_ != nullptr) DestroyIcon(icon_);
    ::DestroyWindow(window_);
}

void Win32TaskIcon::SetIcon(HICON icon) {
    // Without this test, setting the same handle again would destroy the icon that is about to be
    // kept.
    if (icon == icon_) return;
    if (icon_ != nullptr) DestroyIcon(icon_);
    icon_ = icon;
    if (active_) Notify(NIM_MODIFY);
}

void Win32TaskIcon::SetToolTip(const std::string& tip) {
    const std::string kept = tip.substr(0, kToolTipLength);
    if (kept == tip_) return;
    tip_ = kept;
    if (active_) Notify(NIM_MODIFY);
}

bool Win32TaskIcon::SetActive(bool active) {
    // The flag changes only when the shell accepts the request. A refused add therefore returns
    // false, and the next call tries again.
    if (active != active_ && Notify(active ? NIM_ADD : NIM_DELETE)) active_ = active;
    return active_ == active;
}

void Win32TaskIcon::Notified(unsigned long long iconId, long long mouseMessage) {
    if (iconId != static_cast<unsigned long long>(taskIconId_)) return;
    if (mouseMessage == WM_LBUTTONUP && events_ != nullptr) events_->IconClicked(controlId_);
}

// The window's own text is the tip that the shell holds, empty while the icon is not shown,
// so that tools reading windows (the end-to-end tests) see what reached the shell.
bool Win32TaskIcon::Notify(unsigned long operation) {
    NOTIFYICONDATAA record{};
    record.cbSize = kRecordSize;
    record.hWnd = window_;
    record.uID = static_cast<UINT>(taskIconId_);
    record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    record.uCallbackMessage = kCallbackMessage;
    record.hIcon = icon_;
    // The size includes the terminating zero, so a kept tip of 64 characters reaches the shell as
    // its first 63.
    lstrcpynA(record.szTip, tip_.c_str(), kRecordTipSize);
    if (Shell_NotifyIconA(operation, &record) == FALSE) return false;
    SetWindowTextA(window_, operation == NIM_DELETE ? "" : record.szTip);
    return true;
}

}  // namespace corvane
