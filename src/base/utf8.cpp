#include "base/utf8.h"

#include <array>

namespace corvane {
namespace {

// The first byte of a sequence of two, three or four bytes: the bits that mark it, and the
// smallest character that needs that many bytes (a smaller one would be an overlong form).
struct LeadByte {
    unsigned char pattern;  // its leading one bits and the zero bit after them
    unsigned char mask;     // which bits those are
    std::size_t length;
    char32_t smallest;
};

constexpr std::array<LeadByte, 3> kLeadBytes{{
    {0xC0, 0xE0, 2, 0x80},
    {0xE0, 0xF0, 3, 0x800},
    {0xF0, 0xF8, 4, 0x10000},
}};

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::optional<DecodedCharacter> DecodeUtf8(std::string_view text) {
    const auto first = static_cast<unsigned char>(text.front());
    if (first < 0x80) return DecodedCharacter{first, 1};
    for (const LeadByte& lead : kLeadBytes) {
        if ((first & lead.mask) != lead.pattern) continue;
        if (text.size() < lead.length) return std::nullopt;
        char32_t character = first & static_cast<unsigned char>(~lead.mask);
        for (std::size_t i = 1; i < lead.length; ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (!IsContinuation(byte)) return std::nullopt;
            character = (character << 6) | (byte & 0x3F);
        }
        const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
        if (character < lead.smallest || surrogate || character > 0x10FFFF) return std::nullopt;
        return DecodedCharacter{character, lead.length};
    }
    return std::nullopt;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::optional<DecodedCharacter> decoded = DecodeUtf8(text);
        if (!decoded) return false;
        text.remove_prefix(decoded->length);
    }
    return true;
}

void AppendUtf8(char32_t character, std::string& out) {
    const auto put = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (character < 0x80) {
        put(character);
    } else if (character < 0x800) {
        put(0xC0 | (character >> 6));
        put(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        put(0xE0 | (character >> 12));
        put(0x80 | ((character >> 6) & 0x3F));
        put(0x80 | (character & 0x3F));
    } else {
        put(0xF0 | (character >> 18));
        put(0x80 | ((character >> 12) & 0x3F));
        put(0x80 | ((character >> 6) & 0x3F));
        put(0x80 | (character & 0x3F));
    }
}

}  // namespace corvane
