/*
 * Reads a metafile's natural size from its header, or from its first window extent when a plain
 * Windows metafile has no size of its own. The key in the first four bytes chooses between the
 * placeable and the plain reading, and both public functions refuse a picture without a positive
 * width and height. The records in the result are a view into the caller's bytes, which must
 * outlive it.
 */
#include "base/metafile_header.h"

#include <cstdint>
#include <cstdlib>

#include "base/pe_resources.h"

namespace corvane {
namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr std::size_t kPlaceableHeaderSize = 22;
constexpr std::size_t kChecksumWords = 10;
constexpr std::size_t kMetaHeaderSize = 18;
constexpr std::uint16_t kSetWindowExt = 0x020C;
constexpr std::uint32_t kEnhancedSignature = 0x464D4520u;  // " EMF"
constexpr std::size_t kEnhancedHeaderSize = 88;
constexpr int kHundredthsOfMillimetrePerInch = 2540;

std::int16_t Signed16(const LittleEndianBytes& bytes, std::size_t at) {
    return static_cast<std::int16_t>(bytes.U16(at));
}

std::int32_t Signed32(const LittleEndianBytes& bytes, std::size_t at) {
    return static_cast<std::int32_t>(bytes.U32(at));
}

// value * numerator / denominator, rounded to the nearest, as the Windows MulDiv does.
int Scaled(long long value, long long numerator, long long denominator) {
    // Division drops the fraction towards zero, so half the denominator is added, or subtracted
    // below zero. For 1000 units at 96 pixels and 1440 units per inch, 96000 + 720 over 1440 gives
    // 67.
    const long long product = value * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

std::optional<MetafileLayout> Placeable(const LittleEndianBytes& bytes, ScreenResolution screen) {
    // A header with no bytes behind it is refused too, and the fixed offsets below all lie within
    // the size checked here.
    if (bytes.data.size() <= kPlaceableHeaderSize) return std::nullopt;
    std::uint16_t checksum = 0;
    for (std::size_t i = 0; i < kChecksumWords; ++i)
        checksum ^= bytes.U16(2 * i);
    const int unitsPerInch = bytes.U16(14);
    if (checksum != bytes.U16(20) || unitsPerInch == 0) return std::nullopt;
    // The corners may be given in either order, so only the distance counts: a box from 1440 to 0
    // at 1440 units per inch is 96 pixels wide on a 96 dpi screen.
    const int boxWidth = Signed16(bytes, 10) - Signed16(bytes, 6);
    const int boxHeight = Signed16(bytes, 12) - Signed16(bytes, 8);
    return MetafileLayout{bytes.data.substr(kPlaceableHeaderSize),
                          Scaled(std::abs(boxWidth), screen.x, unitsPerInch),
                          Scaled(std::abs(boxHeight), screen.y, unitsPerInch)};
}

std::optional<MetafileLayout> Plain(const LittleEndianBytes& bytes) {
    if (!bytes.Has(0, kMetaHeaderSize) || bytes.U16(2) != kMetaHeaderSize / 2) return std::nullopt;
    for (std::size_t at = kMetaHeaderSize; bytes.Has(at, 10);) {
        const std::uint32_t words = bytes.U32(at);
        // A record has at least three words, its size and function, so the loop always advances;
        // one that claims more than the remaining bytes ends the search.
        if (words < 3 || words > (bytes.data.size() - at) / 2) break;
        // Two parameters after those three words make five. The height comes first, at byte 6, and
        // the width at byte 8.
        if (bytes.U16(at + 4) == kSetWindowExt && words >= 5)
            return MetafileLayout{bytes.data, std::abs(Signed16(bytes, at + 8)),
                                  std::abs(Signed16(bytes, at + 6))};
        at += 2 * static_cast<std::size_t>(words);
    }
    return std::nullopt;
}

}  // namespace

std::optional<MetafileLayout> WindowsMetafileLayout(std::string_view data,
                                                    ScreenResolution screen) {
    const LittleEndianBytes bytes{data};
    const bool placeable = bytes.Has(0, 4) && bytes.U32(0) == kPlaceableKey;
    auto layout = placeable ? Placeable(bytes, screen) : Plain(bytes);
    if (!layout || layout->width <= 0 || layout->height <= 0) return std::nullopt;
    return layout;
}

std::optional<MetafileLayout> EnhancedMetafileLayout(std::string_view data,
                                                     ScreenResolution screen) {
    const LittleEndianBytes bytes{data};
    if (!bytes.Has(0, kEnhancedHeaderSize) || bytes.U32(0) != 1 ||
        bytes.U32(40) != kEnhancedSignature)
        return std::nullopt;
    // The difference of two 32-bit edges can exceed 32 bits, so it is taken in a wider type. A
    // frame of 2540 gives 96 pixels at 96 dpi; a reversed one stays negative and is refused below.
    const long long frameWidth = static_cast<long long>(Signed32(bytes, 32)) - Signed32(bytes, 24);
    const long long frameHeight = static_cast<long long>(Signed32(bytes, 36)) - Signed32(bytes, 28);
    const MetafileLayout layout{data, Scaled(frameWidth, screen.x, kHundredthsOfMillimetrePerInch),
                                Scaled(frameHeight, screen.y, kHundredthsOfMillimetrePerInch)};
    if (layout.width <= 0 || layout.height <= 0) return std::nullopt;
    return layout;
}

}  // namespace corvane
