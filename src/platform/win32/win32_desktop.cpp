#include "platform/win32/win32_desktop.h"

#include <windows.h>

#include <cstdint>

namespace corvane {
namespace {

constexpr int kActivationWaitMilliseconds = 1000;

HWND HandleOf(WindowId window) {
    return reinterpret_cast<HWND>(static_cast<std::intptr_t>(window));
}

WindowId IdOf(HWND handle) {
    return static_cast<WindowId>(reinterpret_cast<std::intptr_t>(handle));
}

BOOL CALLBACK CollectWindow(HWND handle, LPARAM list) {
    reinterpret_cast<std::vector<WindowId>*>(list)->push_back(IdOf(handle));
    return TRUE;
}

// Keys of the extended block (cursor keys, Insert, Delete, Home, End, Page Up and Down),
// sent as such so that they are never taken for the keys of the numeric pad.
bool IsExtendedKey(int virtualKey) {
    return (virtualKey >= VK_PRIOR && virtualKey <= VK_DOWN) || virtualKey == VK_INSERT ||
           virtualKey == VK_DELETE;
}

int ShowCommandOf(WindowShow how) {
    switch (how) {
        case WindowShow::Hide:
            return SW_HIDE;
        case WindowShow::Normal:
            return SW_SHOWNORMAL;
        case WindowShow::Minimized:
            return SW_SHOWMINIMIZED;
        case WindowShow::Maximized:
            return SW_SHOWMAXIMIZED;
        case WindowShow::Restore:
            break;
    }
    return SW_RESTORE;
}

}  // namespace

WindowId Win32Desktop::FindByTitle(const std::string& title) {
    return IdOf(FindWindowA(nullptr, title.c_str()));
}

WindowId Win32Desktop::FindByClass(const std::string& className) {
    return IdOf(FindWindowA(className.c_str(), nullptr));
}

bool Win32Desktop::Exists(WindowId window) {
    return IsWindow(HandleOf(window)) != 0;
}

std::vector<WindowId> Win32Desktop::Descendants(WindowId window) {
    std::vector<WindowId> found;
    EnumChildWindows(HandleOf(window), CollectWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

std::string Win32Desktop::Text(WindowId window) {
    const HWND handle = HandleOf(window);
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(handle)) + 1, '\0');
    const int length = GetWindowTextA(handle, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return text;
}

std::string Win32Desktop::ClassName(WindowId window) {
    char name[256];
    const int length = GetClassNameA(HandleOf(window), name, sizeof name);
    return std::string(name, static_cast<std::size_t>(length > 0 ? length : 0));
}

void Win32Desktop::SetText(WindowId window, const std::string& text) {
    SetWindowTextA(HandleOf(window), text.c_str());
}

ScreenRect Win32Desktop::Rectangle(WindowId window) {
    RECT r{};
    GetWindowRect(HandleOf(window), &r);
    return {r.left, r.top, r.right, r.bottom};
}

int Win32Desktop::ShowState(WindowId window) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(HandleOf(window), &placement);
    return static_cast<int>(placement.showCmd);
}

bool Win32Desktop::IsMinimized(WindowId window) {
    return IsIconic(HandleOf(window)) != 0;
}

void Win32Desktop::Show(WindowId window, WindowShow how) {
    ShowWindow(HandleOf(window), ShowCommandOf(how));
}

// A window of another program becomes the foreground at once, but takes the keyboard only
// once its own thread has made it its active window; keys sent before would be lost. So
// this waits for that, a second at most (a program that does not answer gets its keys late).
void Win32Desktop::BringToForeground(WindowId window) {
    HWND handle = HandleOf(window);
    SetForegroundWindow(handle);
    HWND root = GetAncestor(handle, GA_ROOT);
    const DWORD thread = GetWindowThreadProcessId(handle, nullptr);
    for (int waited = 0; waited < kActivationWaitMilliseconds; ++waited) {
        GUITHREADINFO input{};
        input.cbSize = sizeof input;
        if (GetGUIThreadInfo(thread, &input) && input.hwndActive == root) return;
        Sleep(1);
    }
}

void Win32Desktop::MakeTopmost(WindowId window) {
    SetWindowPos(HandleOf(window), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOREDRAW);
}

void Win32Desktop::Place(WindowId window, const ScreenRect& rect) {
    MoveWindow(HandleOf(window), rect.left, rect.top, rect.right - rect.left,
               rect.bottom - rect.top, TRUE);
}

void Win32Desktop::Close(WindowId window) {
    SendMessageA(HandleOf(window), WM_CLOSE, 0, 0);
}

WindowId Win32Desktop::Foreground() {
    return IdOf(GetForegroundWindow());
}

WindowId Win32Desktop::WindowAt(ScreenPoint point) {
    return IdOf(WindowFromPoint(POINT{point.x, point.y}));
}

ScreenPoint Win32Desktop::ScreenSize() {
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

std::optional<KeyScan> Win32Desktop::ScanCharacter(unsigned char character) {
    const SHORT scan = VkKeyScanA(static_cast<CHAR>(character));
    if (LOBYTE(scan) == 0xFF && HIBYTE(scan) == 0xFF) return std::nullopt;
    return KeyScan{LOBYTE(scan), HIBYTE(scan)};
}

void Win32Desktop::SendKey(int virtualKey, bool release) {
    const auto key = static_cast<BYTE>(virtualKey);
    const auto scanCode = static_cast<BYTE>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    DWORD flags = release ? KEYEVENTF_KEYUP : 0;
    if (IsExtendedKey(virtualKey)) flags |= KEYEVENTF_EXTENDEDKEY;
    keybd_event(key, scanCode, flags, 0);
}

void Win32Desktop::MoveMouse(ScreenPoint absolute) {
    mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, static_cast<DWORD>(absolute.x),
                static_cast<DWORD>(absolute.y), 0, 0);
    pointer_ = absolute;
}

// The button goes down and up where the last move put the mouse, said again with each
// event: the system's idea of the pointer may still be catching up with the move (under
// Wine a late report of the display's pointer can put it back for a moment).
void Win32Desktop::SendMouseButton(PointerButton button, bool release) {
    DWORD flags = 0;
    if (button == PointerButton::Left) {
        flags = release ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_LEFTDOWN;
    } else {
        flags = release ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_RIGHTDOWN;
    }
    if (!pointer_) return mouse_event(flags, 0, 0, 0, 0);
    mouse_event(flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, static_cast<DWORD>(pointer_->x),
                static_cast<DWORD>(pointer_->y), 0, 0);
}

}  // namespace corvane
