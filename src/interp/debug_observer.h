#pragma once
// What a debugger sees of a run: the line loop tells it of each line before the line runs,
// WAIT of each of its passes, and the end of the run of a run-time error. The interpreter
// holds none unless a debugger is attached, so that a run without one asks nothing more.
#include <cstdint>
#include <string>

namespace corvane {

class DebugObserver {
public:
    virtual ~DebugObserver() = default;
    // Before the line at CurrentLine runs; false when the run is to end instead.
    virtual bool BeforeLine() = 0;
    // On each pass of WAIT; false when the run is to end instead.
    virtual bool Waiting() = 0;
    // The run has stopped on the run-time error in RunError, before its box is shown.
    virtual void Failed() = 0;
};

// The text of a command's argument expanded between two lines, for a debugger.
struct DebugExpansion {
    std::string text;
    std::int32_t error = 0;  // the run-time error the expansion met, 0 when none
    std::string reason;      // what it says about the error
};

}  // namespace corvane
