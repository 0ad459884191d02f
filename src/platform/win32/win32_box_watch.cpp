#include "platform/win32/win32_box_watch.h"

#include <windows.h>

#include "platform/win32/win32_box_reading.h"

namespace corvane {
namespace {

constexpr UINT kLookMilliseconds = 10;

struct Watch {
    const char* windowClass;
    const std::function<void(HWND)>& answer;
    UserInterface& reports;
    HWND answered = nullptr;
    bool busy = false;
};

// The watch of the modal call that runs now. A timer procedure carries no data of its own,
// and the program has one GUI thread, whose modal calls nest.
Watch* current = nullptr;

struct Search {
    const char* windowClass;
    HWND other;
    HWND found = nullptr;
};

BOOL CALLBACK MatchTopLevel(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    if (window == search->other || !IsWindowVisible(window) ||
        ClassOf(window) != search->windowClass)
        return TRUE;
    search->found = window;
    return FALSE;
}

// A visible top-level window of the thread of that class, other than the given one.
HWND ThreadWindow(const char* windowClass, HWND other) {
    Search search{windowClass, other};
    EnumThreadWindows(GetCurrentThreadId(), &MatchTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void Cancel(HWND window) {
    PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    if (ClassOf(window) == kMenuWindowClass) PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
}

void Look(Watch& watch) {
    if (watch.answered == nullptr) {
        HWND window = ThreadWindow(watch.windowClass, nullptr);
        if (window == nullptr) return;
        watch.answered = window;
        watch.answer(window);
        return;
    }
    HWND stray = ThreadWindow(kBoxWindowClass, watch.answered);
    if (stray == nullptr) return;
    watch.reports.ReportDiagnostic("a box nobody answers opened and is closed: \"" + TextOf(stray) +
                                   "\" " + BoxMessage(stray));
    Cancel(stray);
    Cancel(watch.answered);
}

void CALLBACK LookForWindow(HWND, UINT, UINT_PTR, DWORD) {
    Watch* watch = current;
    if (watch == nullptr || watch->busy) return;
    watch->busy = true;
    try {
        Look(*watch);
    } catch (...) {
        // Nothing may unwind into the system's loop: the box is cancelled instead.
        if (watch->answered != nullptr) Cancel(watch->answered);
    }
    watch->busy = false;
}

class WatchRunning {
public:
    explicit WatchRunning(Watch& watch)
        : previous_(current), timer_(SetTimer(nullptr, 0, kLookMilliseconds, &LookForWindow)) {
        current = &watch;
    }
    ~WatchRunning() {
        KillTimer(nullptr, timer_);
        current = previous_;
    }
    WatchRunning(const WatchRunning&) = delete;
    WatchRunning& operator=(const WatchRunning&) = delete;

private:
    Watch* previous_;
    UINT_PTR timer_;
};

}  // namespace

void AnswerModalWindow(const char* windowClass, const std::function<void(HWND__*)>& answer,
                       const std::function<void()>& show, UserInterface& reports) {
    Watch watch{windowClass, answer, reports};
    const WatchRunning running(watch);
    show();
}

}  // namespace corvane
