#pragma once
// Running a script source directly: packing it into a throw-away program and running that.
#include <filesystem>
#include <string>
#include <vector>

namespace corvane::cvpack {

// The file name of the program that runs a script: the script's file name up to its first
// dot (with ".exe" on Windows), so that the program starts in the compiled role.
// A base name that is the runtime's own name would start the runtime role instead and
// gets "-script" appended.
std::string ProgramNameFor(const std::filesystem::path& script);

// Packs lines with runtime into a program in a new temporary directory, runs it with the
// arguments, and returns its exit status; the directory is removed afterwards, whatever
// happened. Throws std::runtime_error when the program cannot be made or started.
int RunPackedScript(const std::vector<std::string>& lines, int codePage,
                    const std::filesystem::path& script, const std::filesystem::path& runtime,
                    const std::vector<std::string>& arguments);

}  // namespace corvane::cvpack
