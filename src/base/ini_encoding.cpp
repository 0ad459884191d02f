#include "base/ini_encoding.h"

#include "base/code_page.h"
#include "base/utf8.h"

namespace corvane {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kLineEnd = "\r\n";

bool StartsWithMark(std::string_view text) {
    return text.starts_with(kUtf8Mark) || text.starts_with(kUtf16LittleEndianMark) ||
           text.starts_with(kUtf16BigEndianMark);
}

const CodePageTable& ProgramPage() {
    return *FindCodePage(kDefaultCodePage);
}

bool IsSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// Calls take(character, length) for each character of UTF-8 text; the bytes of a broken
// sequence are U+FFFD each.
template <typename Take>
void ForEachUtf8Character(std::string_view text, Take take) {
    while (!text.empty()) {
        const auto decoded = DecodeUtf8(text);
        const std::size_t length = decoded ? decoded->length : 1;
        take(decoded ? decoded->character : kReplacement);
        text.remove_prefix(length);
    }
}

std::string CleanUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    ForEachUtf8Character(bytes, [&](char32_t character) { AppendUtf8(character, text); });
    return text;
}

char32_t Utf16Unit(std::string_view bytes, bool bigEndian) {
    const auto first = static_cast<unsigned char>(bytes[0]);
    const auto second = static_cast<unsigned char>(bytes[1]);
    return bigEndian ? (first << 8) | second : (second << 8) | first;
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string text;
    text.reserve(bytes.size());
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        const char32_t unit = Utf16Unit(bytes, bigEndian);
        if (unit >= 0xD800 && unit <= 0xDBFF && bytes.size() >= 4) {
            const char32_t low = Utf16Unit(bytes.substr(2), bigEndian);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), text);
                bytes.remove_prefix(2);
                continue;
            }
        }
        AppendUtf8(IsSurrogate(unit) ? kReplacement : unit, text);
    }
    if (!bytes.empty()) AppendUtf8(kReplacement, text);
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
        return {IniEncoding::Utf8, CleanUtf8(bytes.substr(kUtf8Mark.size())), {}};
    if (bytes.starts_with(kUtf16LittleEndianMark))
        return {IniEncoding::Utf16LittleEndian, Utf16ToUtf8(bytes.substr(2), false), {}};
    if (bytes.starts_with(kUtf16BigEndianMark))
        return {IniEncoding::Utf16BigEndian, Utf16ToUtf8(bytes.substr(2), true), {}};
    return {IniEncoding::CodePage, {}, bytes};
}

std::string EncodeIniFile(IniEncoding encoding, std::string_view text) {
    switch (encoding) {
        case IniEncoding::CodePage:
            // Lines written without the blanks and blank lines before them could begin with
            // the bytes of a mark and make the file read as UTF-8 or UTF-16: a blank line,
            // which reads as nothing, keeps them from the start.
            if (StartsWithMark(text)) return std::string(kLineEnd) + std::string(text);
            return std::string(text);
        case IniEncoding::Utf8:
            return std::string(kUtf8Mark) + std::string(text);
        case IniEncoding::Utf16LittleEndian:
        case IniEncoding::Utf16BigEndian:
            break;
    }
    const bool bigEndian = encoding == IniEncoding::Utf16BigEndian;
    std::string out(bigEndian ? kUtf16BigEndianMark : kUtf16LittleEndianMark);
    out.reserve(out.size() + text.size() * 2);
    ForEachUtf8Character(text, [&](char32_t character) { AppendUtf16(character, bigEndian, out); });
    return out;
}

std::string ToIniText(IniEncoding encoding, std::string_view pageText) {
    if (encoding == IniEncoding::CodePage) return std::string(pageText);
    const CodePageTable& page = ProgramPage();
    std::string text;
    text.reserve(pageText.size() * 2);
    for (const char c : pageText)
        AppendUtf8(CharacterOfByte(page, static_cast<unsigned char>(c)), text);
    return text;
}

std::string FromIniText(IniEncoding encoding, std::string_view text) {
    if (encoding == IniEncoding::CodePage) return std::string(text);
    const CodePageTable& page = ProgramPage();
    std::string pageText;
    pageText.reserve(text.size());
    ForEachUtf8Character(
        text, [&](char32_t character) { AppendInPageOrQuestionMark(page, character, pageText); });
    return pageText;
}

}  // namespace corvane
