#include "base/page_text.h"

#include "base/utf8.h"

namespace corvane {

namespace {

constexpr char32_t kHighBytes = 0x80;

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
