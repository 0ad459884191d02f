#pragma once
// Where the tool finds the console runtime when it is not told.
#include <filesystem>

namespace corvane::cvpack {

// The console runtime in the directory of the running cvpack executable: zorerc on Linux,
// zorerc.exe on Windows. Throws std::runtime_error when the tool's own path is unknown.
std::filesystem::path DefaultRuntime();

}  // namespace corvane::cvpack
