#pragma once
// Standard error of the Windows runtime, a GUI program: the handle it was started with when
// its output is redirected, else the console of the program that started it, if that has
// one. Looked for once, when the first line is written.
#include <string>

namespace corvane {

class Win32ErrorOutput {
public:
    Win32ErrorOutput() = default;
    Win32ErrorOutput(const Win32ErrorOutput&) = delete;
    Win32ErrorOutput& operator=(const Win32ErrorOutput&) = delete;
    ~Win32ErrorOutput();

    // Writes the text; false when the program has no standard error.
    bool Write(const std::string& text);

private:
    void* handle_ = nullptr;
    bool looked_ = false;
    bool ownsHandle_ = false;  // the console's output, opened here
};

}  // namespace corvane
