// Reads the version resource of arbitrary program files: no input may crash the reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/pe_version.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)corvane::ParseVersionResource(
        std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
