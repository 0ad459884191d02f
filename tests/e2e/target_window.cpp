// A window for the tests of window control: cvtarget.exe TITLE LOGFILE opens a frame window
// of class CvTarget with that title, holding an MDI client with the children "Doc One" (at
// the client's top-left corner, 300 by 200) and "Doc Two". It appends one line per input
// message it receives to the log file:
//   down VK SCAN / up VK SCAN    a key pressed or released (WM_KEYDOWN, WM_SYSKEYDOWN, ...)
//   char C                       a character (its code in decimal)
//   left X Y / right X Y         a mouse button pressed, at that screen point
//   close                        the close request, after every input waiting was handled
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

std::FILE* logFile = nullptr;
HWND mdiClient = nullptr;

void Log(const char* word, std::initializer_list<unsigned> values = {}) {
    if (logFile == nullptr) return;
    std::fputs(word, logFile);
    for (const unsigned value : values)
        std::fprintf(logFile, " %u", value);
    std::fputc('\n', logFile);
    std::fflush(logFile);
}

unsigned ScanCode(LPARAM lParam) {
    return static_cast<unsigned>((lParam >> 16) & 0xFF);
}

// Logs the input messages; true when the message was one.
bool LogInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto key = static_cast<unsigned>(wParam);
    switch (message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            Log("down", {key, ScanCode(lParam)});
            return true;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            Log("up", {key, ScanCode(lParam)});
            return true;
        case WM_CHAR:
        case WM_SYSCHAR:
            Log("char", {key});
            return true;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN: {
            POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            ClientToScreen(window, &p);
            Log(message == WM_LBUTTONDOWN ? "left" : "right",
                {static_cast<unsigned>(p.x), static_cast<unsigned>(p.y)});
            return true;
        }
        default:
            return false;
    }
}

// Handles what is still waiting, so that the log is complete when the close request returns.
void DrainMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

LRESULT CALLBACK ChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LogInput(window, message, wParam, lParam);
    return DefMDIChildProcA(window, message, wParam, lParam);
}

void CreateChild(const char* title, int x, int y) {
    MDICREATESTRUCTA create{};
    create.szClass = "CvTargetDoc";
    create.szTitle = title;
    create.hOwner = GetModuleHandleA(nullptr);
    create.x = x;
    create.y = y;
    create.cx = 300;
    create.cy = 200;
    create.style = WS_VISIBLE;
    SendMessageA(mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create));
}

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            CLIENTCREATESTRUCT client{};
            client.idFirstChild = 100;
            mdiClient =
                CreateWindowA("MDICLIENT", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0,
                              0, 0, window, nullptr, GetModuleHandleA(nullptr), &client);
            CreateChild("Doc Two", 40, 40);
            CreateChild("Doc One", 0, 0);
            return 0;
        }
        case WM_CLOSE:
            DrainMessages();
            Log("close");
            DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            LogInput(window, message, wParam, lParam);
            return DefFrameProcA(window, mdiClient, message, wParam, lParam);
    }
}

void RegisterClasses(HINSTANCE instance) {
    WNDCLASSA frame{};
    frame.lpfnWndProc = FrameProc;
    frame.hInstance = instance;
    frame.hCursor = LoadCursor(nullptr, IDC_ARROW);
    frame.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    frame.lpszClassName = "CvTarget";
    RegisterClassA(&frame);
    WNDCLASSA child = frame;
    child.lpfnWndProc = ChildProc;
    child.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    child.lpszClassName = "CvTargetDoc";
    RegisterClassA(&child);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    if (__argc < 3) return 2;
    logFile = std::fopen(__argv[2], "w");
    RegisterClasses(instance);
    HWND frame = CreateWindowA("CvTarget", __argv[1], WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 50,
                               100, 400, 300, nullptr, nullptr, instance, nullptr);
    if (frame == nullptr) return 1;
    ShowWindow(frame, SW_SHOWNORMAL);
    SetForegroundWindow(frame);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (TranslateMDISysAccel(mdiClient, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    if (logFile != nullptr) std::fclose(logFile);
    return 0;
}
