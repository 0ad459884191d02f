#include "base/pe_resources.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr std::uint32_t kSubdirectoryBit = 0x80000000u;

}  // namespace

std::optional<PeResources> PeResources::Of(std::string_view data) {
    const LittleEndianBytes file{data};
    if (!file.Has(60, 4)) return std::nullopt;
    const std::size_t pe = file.U32(60);
    if (!file.Has(pe, 24) || file.data.substr(pe, 4) != std::string_view("PE\0\0", 4))
        return std::nullopt;
    const std::size_t sections = file.U16(pe + 6);
    const std::size_t optionalSize = file.U16(pe + 20);
    const std::size_t optional = pe + 24;
    if (!file.Has(optional, 2)) return std::nullopt;
    // 0x20B marks the 64-bit header, whose data directories start 16 bytes later. The resource
    // directory is the third 8-byte entry, hence the 16 added below.
    const std::size_t directories = optional + (file.U16(optional) == 0x20B ? 112 : 96);
    if (!file.Has(directories + 16, 8)) return std::nullopt;
    const std::uint32_t resourceRva = file.U32(directories + 16);
    if (resourceRva == 0) return std::nullopt;
    for (std::size_t i = 0; i < sections; ++i) {
        const std::size_t header = optional + optionalSize + i * 40;
        if (!file.Has(header, 40)) return std::nullopt;
        const std::uint32_t address = file.U32(header + 12);
        const std::uint32_t rawSize = file.U32(header + 16);
        const std::uint32_t rawOffset = file.U32(header + 20);
        // The virtual size can be smaller than the raw size, so the larger one bounds the section.
        const std::uint32_t virtualSize = std::max(file.U32(header + 8), rawSize);
        // Comparing the difference avoids address + virtualSize, which could wrap around in 32
        // bits.
        if (resourceRva < address || resourceRva - address >= virtualSize) continue;
        const std::uint32_t delta = resourceRva - address;
        // A section can be longer in memory than in the file, and a directory in that extra part
        // has no bytes to read.
        if (delta > rawSize || !file.Has(rawOffset, rawSize)) return std::nullopt;
        return PeResources(data.substr(std::size_t{rawOffset} + delta, rawSize - delta),
                           resourceRva);
    }
    return std::nullopt;
}

// The first entry of a resource directory with the given id, or its first entry at all.
std::optional<std::uint32_t> PeResources::Entry(std::size_t directory,
                                                std::optional<std::uint32_t> id) const {
    if (!section_.Has(directory, 16)) return std::nullopt;
    // Named entries and id entries are counted apart but stored in one run, so both counts are
    // added.
    const std::size_t count =
        std::size_t{section_.U16(directory + 12)} + section_.U16(directory + 14);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = directory + 16 + i * 8;
        if (!section_.Has(entry, 8)) return std::nullopt;
        if (!id || section_.U32(entry) == *id) return section_.U32(entry + 4);
    }
    return std::nullopt;
}

std::optional<std::string_view> PeResources::Find(std::uint32_t type,
                                                  std::optional<std::uint32_t> name) const {
    std::optional<std::uint32_t> next = Entry(0, type);
    for (int level = 0; level < 2 && next; ++level) {
        if ((*next & kSubdirectoryBit) == 0) return std::nullopt;
        next = Entry(*next & ~kSubdirectoryBit, level == 0 ? name : std::nullopt);
    }
    return Data(next);
}

std::map<std::uint32_t, std::string_view> PeResources::Numbered(std::uint32_t type) const {
    std::map<std::uint32_t, std::string_view> found;
    const std::optional<std::uint32_t> names = Entry(0, type);
    if (!names || (*names & kSubdirectoryBit) == 0) return found;
    const std::size_t directory = *names & ~kSubdirectoryBit;
    if (!section_.Has(directory, 16)) return found;
    const std::size_t count =
        std::size_t{section_.U16(directory + 12)} + section_.U16(directory + 14);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = directory + 16 + i * 8;
        if (!section_.Has(entry, 8)) break;
        const std::uint32_t name = section_.U32(entry);
        const std::uint32_t languages = section_.U32(entry + 4);
        if ((name & kSubdirectoryBit) != 0 || (languages & kSubdirectoryBit) == 0) continue;
        found.emplace(name, Data(Entry(languages & ~kSubdirectoryBit, std::nullopt)).value_or(""));
    }
    return found;
}

// The bytes a data entry of the directory describes.
std::optional<std::string_view> PeResources::Data(std::optional<std::uint32_t> entry) const {
    if (!entry || (*entry & kSubdirectoryBit) != 0 || !section_.Has(*entry, 16))
        return std::nullopt;
    const std::uint32_t rva = section_.U32(*entry);
    const std::uint32_t size = section_.U32(*entry + 4);
    if (rva < virtualAddress_) return std::nullopt;
    const std::size_t offset = rva - virtualAddress_;
    if (!section_.Has(offset, size)) return std::nullopt;
    return section_.data.substr(offset, size);
}

}  // namespace corvane
