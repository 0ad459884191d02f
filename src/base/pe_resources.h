#pragma once
// The resources of Windows program files (PE format): the resource section and its
// directory of types, names and languages, read from the file's bytes without the Windows
// loader. Every read is checked against the bytes there are: any file is only input.
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

namespace corvane {

namespace resource_type {
inline constexpr std::uint32_t kIcon = 3;
inline constexpr std::uint32_t kGroupIcon = 14;
inline constexpr std::uint32_t kVersion = 16;
}  // namespace resource_type

// Little-endian numbers at offsets of a byte range, and whether a range lies inside it.
struct LittleEndianBytes {
    std::string_view data;

    bool Has(std::size_t offset, std::size_t size) const {
        return offset <= data.size() && size <= data.size() - offset;
    }
    std::uint8_t U8(std::size_t offset) const { return static_cast<unsigned char>(data[offset]); }
    std::uint16_t U16(std::size_t offset) const {
        return static_cast<std::uint16_t>(U8(offset) | U8(offset + 1) << 8);
    }
    std::uint32_t U32(std::size_t offset) const {
        return static_cast<std::uint32_t>(U16(offset)) | static_cast<std::uint32_t>(U16(offset + 2))
                                                             << 16;
    }
};

class PeResources {
public:
    // The resources of a program file; none when the bytes are no PE file or have no
    // resource section.
    static std::optional<PeResources> Of(std::string_view file);

    // The data of a resource of the type: the one with the name number given, or the first
    // name of the type in directory order; the first language in either case.
    std::optional<std::string_view> Find(std::uint32_t type,
                                         std::optional<std::uint32_t> name) const;
    // The data of every resource of the type that has a name number, by that number: the
    // first language of each, the first entry of a number that is there twice, and no bytes
    // for one whose data cannot be read. Read in one pass, for the lookup of many.
    std::map<std::uint32_t, std::string_view> Numbered(std::uint32_t type) const;

private:
    PeResources(std::string_view section, std::uint32_t virtualAddress)
        : section_{section}, virtualAddress_(virtualAddress) {}

    std::optional<std::uint32_t> Entry(std::size_t directory,
                                       std::optional<std::uint32_t> id) const;
    std::optional<std::string_view> Data(std::optional<std::uint32_t> entry) const;

    LittleEndianBytes section_;
    std::uint32_t virtualAddress_;
};

}  // namespace corvane
