#pragma once
// Where the tool finds the console runtime when it is not told.
#include <filesystem>

namespace corvane::cvpack {

// The console runtime, zorerc on Linux and zorerc.exe on Windows: the one in the directory
// of the running cvpack executable, as installed, or else the one of the build tree that
// the executable belongs to. Throws std::runtime_error when there is neither, or when the
// tool's own path is unknown.
std::filesystem::path DefaultRuntime();

}  // namespace corvane::cvpack
