#include "base/code_page.h"

#include <algorithm>

#include "base/utf8.h"

namespace corvane {

const CodePageTable* FindCodePage(int number) {
    for (const CodePageTable& page : kCodePageTables) {
        if (page.number == number) return &page;
    }
    return nullptr;
}

std::string KnownCodePages() {
    std::string numbers;
    for (const CodePageTable& page : kCodePageTables) {
        if (!numbers.empty()) numbers += ", ";
        numbers += std::to_string(page.number);
    }
    return numbers;
}

bool AppendInPage(const CodePageTable& page, char32_t character, std::string& out) {
    if (character < 0x80) {
        out.push_back(static_cast<char>(character));
        return true;
    }
    const auto found = std::lower_bound(
        page.spellings.begin(), page.spellings.end(), character,
        [](const Spelling& spelling, char32_t wanted) { return spelling.character < wanted; });
    if (found == page.spellings.end() || found->character != character) return false;
    out += found->bytes;
    return true;
}

char32_t ComposeInPage(const CodePageTable& page, char32_t base, char32_t mark) {
    const auto found =
        std::lower_bound(page.pairs.begin(), page.pairs.end(), std::pair{base, mark},
                         [](const ComposedPair& pair, const std::pair<char32_t, char32_t>& wanted) {
                             return std::pair{pair.base, pair.mark} < wanted;
                         });
    if (found == page.pairs.end() || found->base != base || found->mark != mark) return 0;
    return found->composed;
}

void AppendPageTextAsUtf8(const CodePageTable& page, std::string_view text, std::string& out) {
    constexpr char32_t kReplacement = 0xFFFD;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const char32_t character = byte < 0x80 ? byte : page.high[byte - 0x80u];
        AppendUtf8(character == kUndefinedByte ? kReplacement : character, out);
    }
}

}  // namespace corvane
