// Takes the first icon of arbitrary program files: no input may crash the reader, and the
// icon file it makes is well formed and no larger than its directory and the program file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/pe_icon.h"
#include "base/pe_resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr std::size_t kDirectorySize = 6, kEntrySize = 16;

void CheckIconFile(const std::string& icon, std::size_t programSize) {
    const corvane::LittleEndianBytes bytes{icon};
    if (!bytes.Has(0, kDirectorySize) || bytes.U16(0) != 0 || bytes.U16(2) != 1) std::abort();
    const std::size_t count = bytes.U16(4);
    if (count == 0 || !bytes.Has(kDirectorySize, kEntrySize * count)) std::abort();
    std::size_t images = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = kDirectorySize + kEntrySize * i;
        const std::uint32_t imageSize = bytes.U32(entry + 8);
        if (imageSize == 0 || !bytes.Has(bytes.U32(entry + 12), imageSize)) std::abort();
        images += imageSize;
    }
    if (images > programSize || icon.size() != kDirectorySize + kEntrySize * count + images)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view program(reinterpret_cast<const char*>(data), size);
    for (const int preferred : {0, 32}) {
        if (const auto icon = corvane::FirstIconFile(program, preferred)) {
            CheckIconFile(*icon, size);
            if (preferred != 0 && icon->size() > kDirectorySize + kEntrySize + size) std::abort();
        }
    }
    return 0;
}
