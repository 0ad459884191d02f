#include "base/pe_icon.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include "base/little_endian_append.h"
#include "base/pe_resources.h"

namespace corvane {
namespace {

constexpr std::size_t kDirectorySize = 6;
// Group and file entries share their first 8 bytes and a 4-byte image size. A group entry then
// ends with a 2-byte id, a file entry with a 4-byte offset.
constexpr std::size_t kGroupEntrySize = 14;
constexpr std::size_t kFileEntrySize = 16;

struct GroupEntry {
    std::string_view header;  // width, height, colours, reserved, planes, bits per pixel
    std::uint16_t bits = 0;
    int size = 0;  // the width in pixels (0 in the entry stands for 256)
    std::uint16_t id = 0;
};

std::vector<GroupEntry> GroupEntries(std::string_view group) {
    const LittleEndianBytes bytes{group};
    std::vector<GroupEntry> entries;
    // Type 1 marks icons; another type yields no entries.
    if (!bytes.Has(0, kDirectorySize) || bytes.U16(2) != 1) return entries;
    const std::size_t count = bytes.U16(4);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kDirectorySize + i * kGroupEntrySize;
        // A group cut short keeps the entries read so far.
        if (!bytes.Has(at, kGroupEntrySize)) break;
        const int width = bytes.U8(at);
        entries.push_back(
            {group.substr(at, 8), bytes.U16(at + 6), width == 0 ? 256 : width, bytes.U16(at + 12)});
    }
    return entries;
}

// The entry nearest the size, with the most bits per pixel among those.
std::vector<GroupEntry> Nearest(const std::vector<GroupEntry>& entries, int size) {
    const GroupEntry* best = nullptr;
    for (const GroupEntry& entry : entries) {
        if (best == nullptr) {
            best = &entry;
            continue;
        }
        // With 32 and 48 on offer, a wanted 40 is 8 away from both, so the greater colour depth
        // decides; on a full tie the earlier entry stays.
        const int distance = std::abs(entry.size - size),
                  bestDistance = std::abs(best->size - size);
        if (distance < bestDistance || (distance == bestDistance && entry.bits > best->bits))
            best = &entry;
    }
    return best != nullptr ? std::vector<GroupEntry>{*best} : std::vector<GroupEntry>{};
}

}  // namespace

std::optional<std::string> FirstIconFile(std::string_view programFile, int preferredSize) {
    const auto resources = PeResources::Of(programFile);
    if (!resources) return std::nullopt;
    const auto group = resources->Find(resource_type::kGroupIcon, std::nullopt);
    if (!group) return std::nullopt;
    std::vector<GroupEntry> entries = GroupEntries(*group);
    if (preferredSize > 0) entries = Nearest(entries, preferredSize);
    const std::map<std::uint32_t, std::string_view> icons =
        resources->Numbered(resource_type::kIcon);
    // The images a group names are of the program file: together they are no larger than
    // it. A group that names them over and over keeps the entries up to that size.
    std::vector<std::string_view> images;
    std::size_t imageBytes = 0;
    for (const GroupEntry& entry : entries) {
        const auto image = icons.find(entry.id);
        if (image == icons.end() || image->second.empty()) return std::nullopt;
        if (image->second.size() > programFile.size() - imageBytes) break;
        imageBytes += image->second.size();
        images.push_back(image->second);
    }
    if (images.empty()) return std::nullopt;
    std::string file;
    PutU16(file, 0);
    PutU16(file, 1);
    PutU16(file, static_cast<std::uint32_t>(images.size()));
    std::size_t offset = kDirectorySize + kFileEntrySize * images.size();
    for (std::size_t i = 0; i < images.size(); ++i) {
        file += entries[i].header;
        PutU32(file, static_cast<std::uint32_t>(images[i].size()));
        PutU32(file, static_cast<std::uint32_t>(offset));
        offset += images[i].size();
    }
    for (const std::string_view image : images)
        file += image;
    return file;
}

}  // namespace corvane
