#include "base/page_text.h"

#include "base/utf8.h"

namespace corvane {

const CodePageTable& ProgramCodePage() {
    return *FindCodePage(kDefaultCodePage);
}

std::string Utf8InPage(const CodePageTable& page, std::string_view utf8) {
    if (!IsValidUtf8(utf8)) return std::string(utf8);
    std::string text;
    while (!utf8.empty()) {
        const DecodedCharacter decoded = *DecodeUtf8(utf8);
        if (!AppendInPage(page, decoded.character, text)) text += '?';
        utf8.remove_prefix(decoded.length);
    }
    return text;
}

std::string PageTextAsUtf8(const CodePageTable& page, std::string_view text) {
    std::string utf8;
    AppendPageTextAsUtf8(page, text, utf8);
    return utf8;
}

}  // namespace corvane
