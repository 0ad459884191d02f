#include "platform/win32/win32_application.h"

#include <windows.h>

#include <stdexcept>

#include "platform/win32/win32_dialog.h"
#include "platform/win32/win32_disk_files.h"
#include "platform/win32/win32_message_box.h"

namespace corvane {
namespace {

constexpr char kWindowClass[] = "CorvaneApplication";
constexpr int kRuntimeIconResource = 1;
constexpr UINT kPassActivation = WM_APP;

BOOL CALLBACK FindShownDialog(HWND window, LPARAM found) {
    if (!IsDialogWindow(window) || !IsWindowVisible(window) || !IsWindowEnabled(window))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The dialog of the script when it shows and takes input, or null.
HWND ShownDialog() {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &FindShownDialog, reinterpret_cast<LPARAM>(&dialog));
    return dialog;
}

LRESULT CALLBACK ApplicationWindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    auto* application =
        reinterpret_cast<Win32Application*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // Closing the application window from the task bar does not end the script: the run
    // ends by itself, as it does when no dialog is shown.
    if (message == WM_CLOSE) return 0;
    // The application window shows nothing to type into: when it becomes the active window
    // (a box it owned has closed, the user came back through the task bar), it passes that
    // on to the dialog, once the activation is over and the box has given the dialog back.
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE)
        PostMessageA(window, kPassActivation, 0, 0);
    if (message == kPassActivation) {
        HWND dialog = ShownDialog();
        if (dialog != nullptr && GetActiveWindow() == window) SetForegroundWindow(dialog);
        return 0;
    }
    if (application == nullptr) return DefWindowProcA(window, message, wParam, lParam);
    return application->Guarded([&] { return DefWindowProcA(window, message, wParam, lParam); },
                                LRESULT{0});
}

void RegisterWindowClass(HINSTANCE instance) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &ApplicationWindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(kRuntimeIconResource));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kWindowClass;
    if (RegisterClassExA(&windowClass) == 0) {
        throw std::runtime_error("cannot register the application window class");
    }
}

void SetWindowIcon(HWND window, HICON icon) {
    SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageA(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

}  // namespace

Win32Application::Win32Application(const std::string& title) : title_(title) {}

Win32Application::~Win32Application() {
    if (window_ != nullptr) DestroyWindow(window_);
    if (scriptIcon_ != nullptr) DestroyIcon(scriptIcon_);
}

HWND Win32Application::Window() {
    if (window_ != nullptr) return window_;
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    RegisterWindowClass(instance);
    // A window of no size in the middle of the screen: it shows only as the task-bar
    // button, with the application's title and icon, and owns the boxes and the dialog.
    const int x = GetSystemMetrics(SM_CXSCREEN) / 2;
    const int y = GetSystemMetrics(SM_CYSCREEN) / 2;
    window_ = CreateWindowExA(0, kWindowClass, title_.c_str(),
                              WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, x, y, 0, 0,
                              nullptr, nullptr, instance, nullptr);
    if (window_ == nullptr) throw std::runtime_error("cannot create the application window");
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    if (scriptIcon_ != nullptr) SetWindowIcon(window_, scriptIcon_);
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    return window_;
}

int Win32Application::ShowMessageBox(const std::string& caption, const std::string& text,
                                     int flags) {
    return ShowOwnedMessageBox(Window(), caption, text, flags);
}

void Win32Application::ProcessMessages() {
    pump_.PassIfDue();
}

void Win32Application::SetApplicationTitle(const std::string& title) {
    title_ = title;
    if (window_ != nullptr) SetWindowTextA(window_, title_.c_str());
}

void Win32Application::SetApplicationIcon(const std::string& programPath) {
    if (!IsDiskFile(programPath)) return;
    const HICON icon = ExtractIconA(GetModuleHandleA(nullptr), programPath.c_str(), 0);
    // No icon gives a null handle, a file that is no program the handle 1.
    if (reinterpret_cast<UINT_PTR>(icon) <= 1) return;
    if (window_ != nullptr) SetWindowIcon(window_, icon);
    if (scriptIcon_ != nullptr) DestroyIcon(scriptIcon_);
    scriptIcon_ = icon;
}

void Win32Application::RequestTerminate() {
    PostQuitMessage(0);
}

void Win32Application::ReportDiagnostic(const std::string& text) {
    const std::string line = "zorer: " + text + "\n";
    OutputDebugStringA(line.c_str());
    errorOutput_.Write(line);
}

void Win32Application::WriteTraceLine(const std::string& line) {
    const std::string text = line + "\n";
    if (!errorOutput_.Write(text)) OutputDebugStringA(text.c_str());
}

void Win32Application::SetUnexpectedErrorHandler(std::function<void()> handler) {
    unexpectedErrorHandler_ = std::move(handler);
}

void Win32Application::RunUntilTerminated() {
    MSG message;
    if (pump_.QuitReceived()) return;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void Win32Application::ReportUnexpectedError() noexcept {
    // The report shows a box, whose own messages may fail again: that failure is dropped.
    if (reportingUnexpectedError_ || !unexpectedErrorHandler_) return;
    reportingUnexpectedError_ = true;
    try {
        unexpectedErrorHandler_();
    } catch (...) {
        // Nothing more can be reported; the run has ended in any case.
    }
    reportingUnexpectedError_ = false;
}

}  // namespace corvane
