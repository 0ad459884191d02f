#pragma once
// Making a program: a copy of a runtime with a script container appended.
#include <filesystem>
#include <string>
#include <vector>

namespace corvane::cvpack {

// Writes program as a copy of runtime followed by a container holding lines; on Linux it
// gets the runtime's mode. The program appears complete or not at all: an existing file
// of that name is replaced only once the new one is fully written. Throws
// std::runtime_error on failure.
void BuildProgram(const std::vector<std::string>& lines, int codePage,
                  const std::filesystem::path& runtime, const std::filesystem::path& program);

}  // namespace corvane::cvpack
