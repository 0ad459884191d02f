// Feeds arbitrary bytes to the container reader as the contents of a program file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "base/container.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::string> ReadLines(const std::string& file, corvane::ContainerResult& result) {
    std::istringstream stream(file);
    corvane::LineBlock block;
    result = corvane::ReadAttachedScript(stream, block);
    std::vector<std::string> lines;
    for (const std::string_view line : block)
        lines.emplace_back(line);
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    corvane::ContainerResult result{};
    const std::vector<std::string> lines =
        ReadLines(std::string(reinterpret_cast<const char*>(data), size), result);
    // A damaged container gives nothing at all, a good one lines that pack and read back.
    if (result != corvane::ContainerResult::Found) {
        if (!lines.empty()) std::abort();
        return 0;
    }
    corvane::ContainerResult again{};
    if (ReadLines(corvane::BuildContainer(lines), again) != lines) std::abort();
    if (again != corvane::ContainerResult::Found) std::abort();
    return 0;
}
