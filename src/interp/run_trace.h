#pragma once
// The run's trace, asked for with CORVANE_TRACE: each line before it runs, each event as it
// is recorded, each WAIT as it returns, each GOSUB and its return with the stack depth.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace corvane {

class Files;
class UserInterface;

class RunTrace {
public:
    RunTrace() = default;
    RunTrace(const RunTrace&) = delete;
    RunTrace& operator=(const RunTrace&) = delete;
    ~RunTrace();

    // Starts the trace that a CORVANE_TRACE setting asks for: none when it is empty or "0",
    // the runtime's standard error for "1"; any other text names a file that the trace is
    // appended to, opened once here through files: a regular file only, created when missing. A
    // file that cannot be opened, or anything that is not a regular file (a FIFO, a device, a
    // directory), is reported through ui and leaves the trace off.
    void Start(std::string_view setting, UserInterface& ui, Files& files,
               std::string_view programPath);
    bool On() const { return ui_ != nullptr; }

    // Out of line and cold: a command that traces keeps no trace code on its path without one.
    [[gnu::cold, gnu::noinline]] void Line(std::int32_t number, std::string_view text);
    [[gnu::cold, gnu::noinline]] void Event(std::string_view event);
    [[gnu::cold, gnu::noinline]] void WaitReturned(std::string_view pendingEvent);
    [[gnu::cold, gnu::noinline]] void Gosub(std::int32_t labelLine, int depth);
    [[gnu::cold, gnu::noinline]] void Return(std::int32_t callerLine, int depth);

private:
    void Write(std::string line);

    UserInterface* ui_ = nullptr;
    std::FILE* file_ = nullptr;  // the trace file, or none for standard error
};

}  // namespace corvane
