#pragma once
// Where the tool finds the console runtime when it is not told.
#include <filesystem>

namespace corvane::cvpack {

// The console runtime, zorerc on Linux and zorerc.exe on Windows: the one in the directory
// of the running cvpack executable, as installed, or else the one of the build tree that
// the executable belongs to. Throws std::runtime_error when there is neither, or when the
// tool's own path is unknown.
std::filesystem::path DefaultRuntime();

// The runtime a --runtime value names: the file itself, or, for a bare name (no directory
// part) that names no file in the current directory, the runtime of that name next to
// cvpack, so that "--runtime zorer" finds the desktop runtime installed beside it.
std::filesystem::path NamedRuntime(const std::filesystem::path& name);

}  // namespace corvane::cvpack
