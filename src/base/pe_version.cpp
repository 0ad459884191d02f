/*
 * Extracts the version texts of a program file from its raw bytes. The version resource is read as
 * a tree of length-prefixed nodes, walked twice from its root: once to find the translation pair,
 * then to fill the result from the string table named after that pair. ReadNode does the bounds
 * work, cutting each value and child range to the node's own length, so a nested walk stays inside
 * its parent. Those ranges are views into the caller's bytes; keys and final texts are copies.
 */
#include "base/pe_version.h"

#include "base/pe_resources.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>

namespace corvane {
namespace {

using Bytes = LittleEndianBytes;

std::optional<std::string_view> VersionBlock(std::string_view data) {
    const auto resources = PeResources::Of(data);
    if (!resources) return std::nullopt;
    return resources->Find(resource_type::kVersion, std::nullopt);
}

// One node of the version tree: wLength, wValueLength, wType, a UTF-16 key, its value and
// its children, each aligned on four bytes.
struct Node {
    std::string key;
    std::string_view value;  // raw bytes
    std::string_view children;
    bool text = false;
};

// Rounds up to a multiple of four: 37 becomes 40, and 40 stays 40. Offsets count from the start of
// a view, which works for nested nodes because a non-empty child range itself begins on an aligned
// offset.
std::size_t Align(std::size_t offset) {
    return (offset + 3) & ~std::size_t{3};
}

// UTF-16 to the ANSI character set: characters above 255 become "?".
std::string Narrow(const Bytes& bytes, std::size_t offset, std::size_t limit, std::size_t& end) {
    std::string text;
    end = offset;
    // Both bytes of a character must lie below the limit, so a text without a terminator ends
    // there.
    while (end + 1 < limit && bytes.Has(end, 2)) {
        const std::uint16_t c = bytes.U16(end);
        // Moving on before the zero test leaves end behind the terminator, where ReadNode begins
        // to align for the value.
        end += 2;
        if (c == 0) break;
        text += c < 256 ? static_cast<char>(c) : '?';
    }
    return text;
}

// Reads the node at the next aligned offset and moves offset to its end, so repeated calls step
// through siblings.
std::optional<Node> ReadNode(std::string_view data, std::size_t& offset) {
    const Bytes bytes{data};
    offset = Align(offset);
    if (!bytes.Has(offset, 6)) return std::nullopt;
    const std::size_t length = bytes.U16(offset);
    // A length under the six header bytes is refused, which also ensures that each node read moves
    // the offset forward and the loop in ForEachChild ends.
    if (length < 6 || !bytes.Has(offset, length)) return std::nullopt;
    const std::size_t limit = offset + length;
    Node node;
    const std::size_t valueLength = bytes.U16(offset + 2);
    node.text = bytes.U16(offset + 4) == 1;
    std::size_t keyEnd = 0;
    node.key = Narrow(bytes, offset + 6, limit, keyEnd);
    // Alignment can step past a node that ends unpadded: with a key ending at 38 and a limit of 38
    // it gives 40. Without the cut, the subtraction below would wrap around.
    const std::size_t valueStart = std::min(Align(keyEnd), limit);
    // The value length of a text node counts 16-bit characters, so 5 means 10 bytes; other nodes
    // count bytes.
    const std::size_t valueBytes =
        std::min(node.text ? valueLength * 2 : valueLength, limit - valueStart);
    node.value = data.substr(valueStart, valueBytes);
    const std::size_t childStart = std::min(Align(valueStart + valueBytes), limit);
    node.children = data.substr(childStart, limit - childStart);
    offset = limit;
    return node;
}

// Stops at the first node that cannot be read; siblings after it are not visited.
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
            // The first translation with at least four bytes wins; a shorter one is passed over.
            if (var.key != "Translation" || translation || !value.Has(0, 4)) return;
            char key[9];
            // Two 16-bit numbers become eight hex digits, which with the terminator fill the nine
            // characters: 0x0409 and 0x04B0 give "040904B0".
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
    // This needs its own pass, because the translation may be stored after the string tables it
    // selects.
    ForEachChild(root->children, [&](const Node& child) {
        if (child.key != "StringFileInfo") return;
        ForEachChild(child.children, [&](const Node& table) {
            std::string name = table.key;  // table names are compared without case
            for (char& c : name)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (name != *translation) return;
            ForEachChild(table.children, [&](const Node& entry) {
                for (const auto& [fieldName, field] : fields) {
                    // The first non-empty text of a field is kept, so a later duplicate changes
                    // nothing.
                    if (entry.key == fieldName && (strings.*field).empty())
                        strings.*field = TextValue(entry.value);
                }
            });
        });
    });
    // A translation without a matching table still gives a result, with all texts empty.
    return strings;
}

}  // namespace corvane
