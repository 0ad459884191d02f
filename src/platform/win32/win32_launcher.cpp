/*
 * Starts programs through the shell and wraps the process handle it returns, so that callers can
 * wait, read the exit code or change the priority. Launch translates the request into the shell's
 * structure, and the returned Win32Process owns the handle from then on. Both priority setters
 * share one mapping to the Windows classes.
 */
#include "platform/win32/win32_launcher.h"

#include <windows.h>

#include <shellapi.h>

namespace corvane {
namespace {

DWORD PriorityClassValue(PriorityClass priority) {
    switch (priority) {
        case PriorityClass::High:
            return HIGH_PRIORITY_CLASS;
        case PriorityClass::RealTime:
            return REALTIME_PRIORITY_CLASS;
        case PriorityClass::Idle:
            return IDLE_PRIORITY_CLASS;
        case PriorityClass::Normal:
            break;
    }
    return NORMAL_PRIORITY_CLASS;
}

// Null makes the shell use its defaults: the default verb, no parameters, the current directory.
// The pointer borrows from text, which must outlive its use.
const char* OrNull(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

// Owns the handle and closes it once; a copy would close it a second time, so copying is deleted.
// Closing it does not end the process.
class Win32Process : public LaunchedProcess {
public:
    explicit Win32Process(HANDLE process) : process_(process) {}
    Win32Process(const Win32Process&) = delete;
    Win32Process& operator=(const Win32Process&) = delete;
    ~Win32Process() override { CloseHandle(process_); }

    void SetPriority(PriorityClass priority) override {
        SetPriorityClass(process_, PriorityClassValue(priority));
    }

    bool WaitForExit(int milliseconds) override {
        // False means only that the time ran out. A value of -1 converts to INFINITE and waits
        // without limit, while 0 just polls.
        return WaitForSingleObject(process_, static_cast<DWORD>(milliseconds)) != WAIT_TIMEOUT;
    }

    std::optional<std::int32_t> ExitCode() override {
        DWORD code = 0;
        // A process still running yields 259 (STILL_ACTIVE), so wait for the exit first. Codes
        // above the signed range turn negative: 0xFFFFFFFF becomes -1.
        if (!GetExitCodeProcess(process_, &code)) return std::nullopt;
        return static_cast<std::int32_t>(code);
    }

private:
    HANDLE process_;
};

}  // namespace

LaunchOutcome Win32Launcher::Launch(const LaunchRequest& request) {
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    // No error box of the shell's own: a failed launch is the script's to report.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = OrNull(request.verb);
    info.lpFile = request.file.c_str();
    info.lpParameters = OrNull(request.parameters);
    info.lpDirectory = OrNull(request.directory);
    info.nShow = request.showMode;
    if (!ShellExecuteExA(&info)) return {};
    // The shell can succeed without a new process, for instance when a running program takes over
    // the document. The launch then counts as done, with nothing to wait on.
    if (info.hProcess == nullptr) return {true, nullptr};
    return {true, std::make_unique<Win32Process>(info.hProcess)};
}

void Win32Launcher::SetOwnPriority(PriorityClass priority) {
    // GetCurrentProcess returns a pseudo handle, which needs no closing.
    SetPriorityClass(GetCurrentProcess(), PriorityClassValue(priority));
}

}  // namespace corvane
