// Reading the tool's inputs (script sources, runtimes, programs) without trusting what
// their names refer to.
#pragma once
#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <string>

namespace corvane::cvpack {

// The largest program file: its container's length is a 32-bit number, and Windows runs no
// program file of 4 GiB or more.
inline constexpr std::uint64_t kMaxProgramSize = 0xFFFFFFFFu;

// An input opened for reading, with its size at the time it was opened: reading stops
// there even when the file grows meanwhile.
struct Input {
    std::unique_ptr<std::istream> file;
    std::uint64_t size = 0;
};

// Opens the regular file that path refers to; what (a "script", a "runtime") names it in
// the message of the std::runtime_error thrown when it cannot be opened, is no regular
// file (a FIFO, a device, a directory) or is larger than kMaxProgramSize.
Input OpenInput(const std::filesystem::path& path, const std::string& what);

}  // namespace corvane::cvpack
