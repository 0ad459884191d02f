#include "base/ini_encoding.h"

#include "base/code_page.h"
#include "base/utf8.h"

namespace corvane {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

const CodePageTable& ProgramPage() {
    return *FindCodePage(kDefaultCodePage);
}

std::string FromUtf8(std::string_view bytes) {
    const CodePageTable& page = ProgramPage();
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto decoded = DecodeUtf8(bytes);
        if (!decoded) {
            text.push_back('?');
            bytes.remove_prefix(1);
            continue;
        }
        AppendInPageOrQuestionMark(page, decoded->character, text);
        bytes.remove_prefix(decoded->length);
    }
    return text;
}

char16_t Utf16Unit(std::string_view bytes, bool bigEndian) {
    const auto first = static_cast<unsigned char>(bytes[0]);
    const auto second = static_cast<unsigned char>(bytes[1]);
    return static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    const CodePageTable& page = ProgramPage();
    std::string text;
    text.reserve(bytes.size() / 2);
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        // A surrogate is a unit no page can write: a character beyond U+FFFF is "??".
        AppendInPageOrQuestionMark(page, Utf16Unit(bytes, bigEndian), text);
    }
    if (!bytes.empty()) text.push_back('?');
    return text;
}

void AppendUtf16(char32_t character, bool bigEndian, std::string& out) {
    const auto put = [&](char32_t unit) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        out.push_back(bigEndian ? high : low);
        out.push_back(bigEndian ? low : high);
    };
    if (character > 0xFFFF) {
        put(0xD800 + ((character - 0x10000) >> 10));
        put(0xDC00 + ((character - 0x10000) & 0x3FF));
    } else {
        put(character);
    }
}

}  // namespace

DecodedIniFile DecodeIniFile(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark))
        return {IniEncoding::Utf8, FromUtf8(bytes.substr(kUtf8Mark.size()))};
    if (bytes.starts_with(kUtf16LittleEndianMark))
        return {IniEncoding::Utf16LittleEndian, FromUtf16(bytes.substr(2), false)};
    if (bytes.starts_with(kUtf16BigEndianMark))
        return {IniEncoding::Utf16BigEndian, FromUtf16(bytes.substr(2), true)};
    return {IniEncoding::CodePage, std::string(bytes)};
}

std::string EncodeIniFile(IniEncoding encoding, std::string_view text) {
    if (encoding == IniEncoding::CodePage) return std::string(text);
    const CodePageTable& page = ProgramPage();
    const bool bigEndian = encoding == IniEncoding::Utf16BigEndian;
    std::string out(encoding == IniEncoding::Utf8 ? kUtf8Mark
                    : bigEndian                   ? kUtf16BigEndianMark
                                                  : kUtf16LittleEndianMark);
    for (const char c : text) {
        const char32_t character = CharacterOfByte(page, static_cast<unsigned char>(c));
        if (encoding == IniEncoding::Utf8) {
            AppendUtf8(character, out);
        } else {
            AppendUtf16(character, bigEndian, out);
        }
    }
    return out;
}

}  // namespace corvane
