#include "interp/run_trace.h"

#include "interp/run_errors.h"
#include "platform/files.h"
#include "platform/user_interface.h"

namespace corvane {

RunTrace::~RunTrace() {
    if (file_ != nullptr) std::fclose(file_);
}

void RunTrace::Start(std::string_view setting, UserInterface& ui, Files& files,
                     std::string_view programPath) {
    if (setting.empty() || setting == "0") return;
    if (setting != "1") {
        const std::string path(setting);
        std::string problem;
        file_ = files.OpenRegularForAppending(path, problem);
        if (file_ == nullptr) {
            ui.ReportDiagnostic("cannot open the trace file " + Quoted(path) + ": " + problem +
                                "; the run is not traced");
            return;
        }
    }
    ui_ = &ui;
    // Runs append to one file: each begins with the program it runs.
    if (file_ != nullptr) Write("trace: run of " + Printable(programPath));
}

void RunTrace::Line(std::int32_t number, std::string_view text) {
    Write("trace: line " + std::to_string(number) + ": " + Printable(text));
}

void RunTrace::Event(std::string_view event) {
    Write("trace: event " + Printable(event));
}

void RunTrace::WaitReturned(std::string_view pendingEvent) {
    Write(pendingEvent.empty() ? std::string("trace: WAIT returns, no event")
                               : "trace: WAIT returns, event " + Printable(pendingEvent));
}

void RunTrace::Gosub(std::int32_t labelLine, int depth) {
    Write("trace: GOSUB to line " + std::to_string(labelLine) + ", depth " + std::to_string(depth));
}

void RunTrace::Return(std::int32_t callerLine, int depth) {
    Write("trace: return to line " + std::to_string(callerLine) + ", depth " +
          std::to_string(depth));
}

void RunTrace::Write(std::string line) {
    if (file_ == nullptr) {
        ui_->WriteTraceLine(line);
        return;
    }
    // Written through at once: a run that is killed keeps its trace up to its last line.
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
}

}  // namespace corvane
