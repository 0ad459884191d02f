#include "base/pe_version.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>

namespace corvane {
namespace {

constexpr std::uint32_t kVersionType = 16;

struct Bytes {
    std::string_view data;

    bool Has(std::size_t offset, std::size_t size) const {
        return offset <= data.size() && size <= data.size() - offset;
    }
    std::uint16_t U16(std::size_t offset) const {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(data[offset]) |
                                          static_cast<unsigned char>(data[offset + 1]) << 8);
    }
    std::uint32_t U32(std::size_t offset) const {
        return static_cast<std::uint32_t>(U16(offset)) | static_cast<std::uint32_t>(U16(offset + 2))
                                                             << 16;
    }
};

// Where the resource section lies: its file offset and virtual address.
struct ResourceSection {
    std::size_t fileOffset, size;
    std::uint32_t virtualAddress;
};

std::optional<ResourceSection> FindResources(const Bytes& file) {
    if (!file.Has(60, 4)) return std::nullopt;
    const std::size_t pe = file.U32(60);
    if (!file.Has(pe, 24) || file.data.substr(pe, 4) != std::string_view("PE\0\0", 4))
        return std::nullopt;
    const std::size_t sections = file.U16(pe + 6);
    const std::size_t optionalSize = file.U16(pe + 20);
    const std::size_t optional = pe + 24;
    if (!file.Has(optional, 2)) return std::nullopt;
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
        const std::uint32_t virtualSize = std::max(file.U32(header + 8), rawSize);
        if (resourceRva < address || resourceRva - address >= virtualSize) continue;
        const std::uint32_t delta = resourceRva - address;
        if (delta > rawSize || !file.Has(rawOffset, rawSize)) return std::nullopt;
        return ResourceSection{std::size_t{rawOffset} + delta, std::size_t{rawSize} - delta,
                               resourceRva};
    }
    return std::nullopt;
}

// The first entry of a resource directory (with the given id, or any at lower levels).
std::optional<std::uint32_t> DirectoryEntry(const Bytes& section, std::size_t directory,
                                            std::optional<std::uint32_t> id) {
    if (!section.Has(directory, 16)) return std::nullopt;
    const std::size_t count =
        std::size_t{section.U16(directory + 12)} + section.U16(directory + 14);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = directory + 16 + i * 8;
        if (!section.Has(entry, 8)) return std::nullopt;
        if (!id || section.U32(entry) == *id) return section.U32(entry + 4);
    }
    return std::nullopt;
}

std::optional<std::string_view> VersionBlock(std::string_view data) {
    const Bytes file{data};
    const auto resources = FindResources(file);
    if (!resources) return std::nullopt;
    const Bytes section{data.substr(resources->fileOffset, resources->size)};
    std::optional<std::uint32_t> next = DirectoryEntry(section, 0, kVersionType);
    for (int level = 0; level < 2 && next; ++level) {
        if ((*next & 0x80000000u) == 0) return std::nullopt;
        next = DirectoryEntry(section, *next & 0x7FFFFFFFu, std::nullopt);
    }
    if (!next || (*next & 0x80000000u) != 0 || !section.Has(*next, 16)) return std::nullopt;
    const std::uint32_t rva = section.U32(*next);
    const std::uint32_t size = section.U32(*next + 4);
    if (rva < resources->virtualAddress) return std::nullopt;
    const std::size_t offset = rva - resources->virtualAddress;
    if (!section.Has(offset, size)) return std::nullopt;
    return section.data.substr(offset, size);
}

// One node of the version tree: wLength, wValueLength, wType, a UTF-16 key, its value and
// its children, each aligned on four bytes.
struct Node {
    std::string key;
    std::string_view value;  // raw bytes
    std::string_view children;
    bool text = false;
};

std::size_t Align(std::size_t offset) {
    return (offset + 3) & ~std::size_t{3};
}

// UTF-16 to the ANSI character set: characters above 255 become "?".
std::string Narrow(const Bytes& bytes, std::size_t offset, std::size_t limit, std::size_t& end) {
    std::string text;
    end = offset;
    while (end + 1 < limit && bytes.Has(end, 2)) {
        const std::uint16_t c = bytes.U16(end);
        end += 2;
        if (c == 0) break;
        text += c < 256 ? static_cast<char>(c) : '?';
    }
    return text;
}

std::optional<Node> ReadNode(std::string_view data, std::size_t& offset) {
    const Bytes bytes{data};
    offset = Align(offset);
    if (!bytes.Has(offset, 6)) return std::nullopt;
    const std::size_t length = bytes.U16(offset);
    if (length < 6 || !bytes.Has(offset, length)) return std::nullopt;
    const std::size_t limit = offset + length;
    Node node;
    const std::size_t valueLength = bytes.U16(offset + 2);
    node.text = bytes.U16(offset + 4) == 1;
    std::size_t keyEnd = 0;
    node.key = Narrow(bytes, offset + 6, limit, keyEnd);
    const std::size_t valueStart = std::min(Align(keyEnd), limit);
    const std::size_t valueBytes =
        std::min(node.text ? valueLength * 2 : valueLength, limit - valueStart);
    node.value = data.substr(valueStart, valueBytes);
    const std::size_t childStart = std::min(Align(valueStart + valueBytes), limit);
    node.children = data.substr(childStart, limit - childStart);
    offset = limit;
    return node;
}

template <typename Visit>
void ForEachChild(std::string_view children, Visit visit) {
    std::size_t offset = 0;
    while (auto node = ReadNode(children, offset))
        visit(*node);
}

std::string TextValue(std::string_view value) {
    std::size_t end = 0;
    return Narrow(Bytes{value}, 0, value.size(), end);
}

}  // namespace

std::optional<VersionStrings> ParseVersionResource(std::string_view file) {
    const auto block = VersionBlock(file);
    if (!block) return std::nullopt;
    std::size_t offset = 0;
    const auto root = ReadNode(*block, offset);
    if (!root || root->key != "VS_VERSION_INFO") return std::nullopt;
    std::optional<std::string> translation;
    ForEachChild(root->children, [&](const Node& child) {
        if (child.key != "VarFileInfo" || translation) return;
        ForEachChild(child.children, [&](const Node& var) {
            const Bytes value{var.value};
            if (var.key != "Translation" || translation || !value.Has(0, 4)) return;
            char key[9];
            std::snprintf(key, sizeof key, "%04X%04X", value.U16(0), value.U16(2));
            translation = key;
        });
    });
    if (!translation) return std::nullopt;
    VersionStrings strings;
    const std::pair<const char*, std::string VersionStrings::*> fields[] = {
        {"CompanyName", &VersionStrings::companyName},
        {"OriginalFilename", &VersionStrings::originalFilename},
        {"FileVersion", &VersionStrings::fileVersion},
        {"ProductName", &VersionStrings::productName},
        {"FileDescription", &VersionStrings::fileDescription},
        {"ProductVersion", &VersionStrings::productVersion},
        {"LegalCopyright", &VersionStrings::legalCopyright},
    };
    ForEachChild(root->children, [&](const Node& child) {
        if (child.key != "StringFileInfo") return;
        ForEachChild(child.children, [&](const Node& table) {
            std::string name = table.key;  // table names are compared without case
            for (char& c : name)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (name != *translation) return;
            ForEachChild(table.children, [&](const Node& entry) {
                for (const auto& [fieldName, field] : fields) {
                    if (entry.key == fieldName && (strings.*field).empty())
                        strings.*field = TextValue(entry.value);
                }
            });
        });
    });
    return strings;
}

}  // namespace corvane
