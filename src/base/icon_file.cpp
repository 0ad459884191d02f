#include "base/icon_file.h"

#include "base/pe_resources.h"

namespace corvane {
namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;

}  // namespace

std::size_t IconImagesHeld(std::string_view iconFile) {
    const LittleEndianBytes bytes{iconFile};
    if (!bytes.Has(0, kDirectorySize)) return 0;
    const std::size_t count = bytes.U16(4);
    std::size_t images = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = kDirectorySize + kEntrySize * i;
        if (!bytes.Has(entry, kEntrySize)) return i;
        const std::size_t size = bytes.U32(entry + 8);
        if (!bytes.Has(bytes.U32(entry + 12), size) || size > iconFile.size() - images) return i;
        images += size;
    }
    return count;
}

}  // namespace corvane
