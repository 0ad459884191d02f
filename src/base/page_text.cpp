#include "base/page_text.h"

#include <algorithm>

#include "base/utf8.h"

namespace corvane {

namespace {

constexpr char32_t kHighBytes = 0x80;

// ASCII reads the same in every page and in UTF-8.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < kHighBytes; });
}

bool UndefinedIn(const CodePageTable& page, char32_t byte) {
    return byte >= kHighBytes && byte <= 0xFF && page.high[byte - kHighBytes] == kUndefinedByte;
}

const CodePageTable* programPage = FindCodePage(kDefaultCodePage);

}  // namespace

const CodePageTable& ProgramCodePage() {
    return *programPage;
}

void SetProgramCodePage(int number) {
    if (const CodePageTable* page = FindCodePage(number)) programPage = page;
}

std::string Utf8InPage(const CodePageTable& page, std::string_view utf8) {
    if (!IsValidUtf8(utf8)) return std::string(utf8);
    std::string text;
    while (!utf8.empty()) {
        const DecodedCharacter decoded = *DecodeUtf8(utf8);
        if (!AppendInPage(page, decoded.character, text))
            text +=
                UndefinedIn(page, decoded.character) ? static_cast<char>(decoded.character) : '?';
        utf8.remove_prefix(decoded.length);
    }
    return text;
}

std::string FileNameOnDisk(const CodePageTable& page, std::string_view name) {
    return IsValidUtf8(name) ? std::string(name) : PageTextAsUtf8(page, name);
}

std::string FileNameForScript(const CodePageTable& page, std::string_view name) {
    if (IsAscii(name) || !IsValidUtf8(name)) return std::string(name);
    std::string inPage;
    for (std::string_view rest = name; !rest.empty();) {
        const DecodedCharacter decoded = *DecodeUtf8(rest);
        if (UndefinedIn(page, decoded.character))
            inPage += static_cast<char>(decoded.character);
        else if (!AppendInPage(page, decoded.character, inPage))
            return std::string(name);
        rest.remove_prefix(decoded.length);
    }
    // Only a name that comes back whole (not one of the page's bytes that read as UTF-8, nor
    // a character the page writes as a letter and a mark) is given in the page.
    return FileNameOnDisk(page, inPage) == name ? inPage : std::string(name);
}

std::string PageTextAsUtf8(const CodePageTable& page, std::string_view text) {
    std::string utf8;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        AppendUtf8(
            byte < kHighBytes || UndefinedIn(page, byte) ? byte : page.high[byte - kHighBytes],
            utf8);
    }
    return utf8;
}

}  // namespace corvane
