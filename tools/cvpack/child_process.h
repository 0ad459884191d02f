#pragma once
// Running another program as a child of this one.
#include <filesystem>
#include <string>
#include <vector>

namespace corvane::cvpack {

// Runs program with the arguments, its path as argument 0, without a shell; the child
// shares standard input, output and error. Waits for it and returns its exit status; a
// child ended by a signal gives 128 plus the signal number. Interrupts from the terminal
// reach the child and leave this process running, so that it can clean up after it.
// Throws std::runtime_error when the program cannot be started.
int RunAndWait(const std::filesystem::path& program, const std::vector<std::string>& arguments);

}  // namespace corvane::cvpack
