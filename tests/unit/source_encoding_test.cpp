// Script sources in UTF-8: recognised, converted to the program's code page with the
// characters it cannot hold listed, and given back in UTF-8 by extract.
#include "source_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/code_page.h"
#include "base/utf8.h"

namespace corvane::cvpack {
namespace {

using Lines = std::vector<std::string>;

const CodePageTable& Page(int number) {
    const CodePageTable* page = FindCodePage(number);
    EXPECT_NE(page, nullptr) << number;
    return *page;
}

TEST(Utf8, TellsWellFormedTextFromOther) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", true},
        {"plain", true},
        {"Fran\xC3\xA7"
         "ais \xE2\x82\xAC \xF0\x9F\x98\x80",
         true},
        {"\xE9t\xE9", false},         // Latin-1
        {"\xC3", false},              // cut short
        {"\x80", false},              // a continuation byte alone
        {"\xC0\x80", false},          // overlong
        {"\xE0\x80\x80", false},      // overlong
        {"\xED\xA0\x80", false},      // a surrogate
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\xF8\x88\x80\x80\x80", false},
        {"\xEF\xBF\xBF", true},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(IsValidUtf8(text), valid) << text;
}

struct ConversionCase {
    int page;
    Lines source;
    Lines program;
    std::vector<std::pair<std::size_t, std::size_t>> unheld;  // line and column
};

TEST(SourceEncoding, ConvertsUtf8ToTheCodePage) {
    const std::vector<ConversionCase> cases = {
        {1252,
         {"INFO Fran\xC3\xA7"
          "ais \xE2\x82\xAC"},
         {"INFO Fran\xE7"
          "ais \x80"},
         {}},
        {1252, {"a", "\xD0\x96x\xE2\x82\xAC\xF0\x9F\x98\x80"}, {"a", "?x\x80?"}, {{2, 1}, {2, 4}}},
        {1251, {"INFO \xD0\x9F\xD1\x80\xD0\xB8"}, {"INFO \xCF\xF0\xE8"}, {}},
        {1250, {"\xC5\x99\xC3\xA9\xC3\xA7"}, {"\xF8\xE9\xE7"}, {}},
        {874, {"\xE0\xB8\x81"}, {"\xA1"}, {}},
        // The Angstrom sign is the letter with the ring; a decomposed letter is composed.
        {1252, {"\xE2\x84\xAB", "e\xCC\x81"}, {"\xC5", "\xE9"}, {}},
        // Vietnamese in 1258: the letter with circumflex and the combining dot below.
        {1258, {"\xE1\xBB\x87"}, {"\xEA\xF2"}, {}},
        {1252, {"\xE1\xBB\x87"}, {"?"}, {{1, 1}}},
        // A byte the page leaves undefined holds no character of its own.
        {1252, {"\xC2\x81"}, {"?"}, {{1, 1}}},
    };
    for (const ConversionCase& c : cases) {
        const ScriptText text = PrepareScriptText(c.source, Page(c.page));
        EXPECT_TRUE(text.convertedFromUtf8);
        EXPECT_EQ(text.lines, c.program) << c.source.front();
        std::vector<std::pair<std::size_t, std::size_t>> unheld;
        for (const UnheldCharacter& character : text.unheld)
            unheld.emplace_back(character.line, character.column);
        EXPECT_EQ(unheld, c.unheld) << c.source.front();
    }
}

TEST(SourceEncoding, KeepsOtherSourcesByteForByte) {
    const std::vector<Lines> sources = {
        {"INFO plain ASCII"},
        {"INFO caf\xE9"},  // Latin-1
        {"INFO Fran\xC3\xA7"
         "ais",
         "INFO caf\xE9"},  // one line not UTF-8 spoils all
    };
    for (const Lines& source : sources) {
        const ScriptText text = PrepareScriptText(source, Page(1252));
        EXPECT_FALSE(text.convertedFromUtf8);
        EXPECT_EQ(text.lines, source);
        EXPECT_EQ(text.Column(0, 5), 6u);
    }
}

TEST(SourceEncoding, ColumnsCountCharacters) {
    // "é" composed from two characters, then a letter written as two bytes.
    const ScriptText text =
        PrepareScriptText({"xe\xCC\x81y\xE1\xBB\x87z", "\xC3\xA9x"}, Page(1258));
    ASSERT_EQ(text.lines[0], "x\xE9y\xEA\xF2z");
    const std::vector<std::size_t> expected = {1, 2, 4, 5, 5, 6, 7, 8};
    for (std::size_t byte = 0; byte < expected.size(); ++byte)
        EXPECT_EQ(text.Column(0, byte), expected[byte]) << byte;
    EXPECT_EQ(text.Column(1, 1), 2u);  // one byte for each character
}

TEST(SourceEncoding, EveryPageGivesItsTextBack) {
    for (const CodePageTable& page : kCodePageTables) {
        std::string all;
        for (int byte = 0x20; byte < 0x100; ++byte) {
            if (byte >= 0x80 && page.high[byte - 0x80] == kUndefinedByte) continue;
            all.push_back(static_cast<char>(byte));
        }
        const Lines utf8 = ScriptTextAsUtf8({all}, page);
        EXPECT_TRUE(IsValidUtf8(utf8.front()));
        const ScriptText back = PrepareScriptText(utf8, page);
        EXPECT_EQ(back.lines, Lines{all}) << page.number;
        EXPECT_TRUE(back.unheld.empty()) << page.number;
    }
    EXPECT_EQ(ScriptTextAsUtf8({"\x81"}, Page(1252)), Lines{"\xEF\xBF\xBD"});
}

TEST(CodePages, TheWindowsSingleBytePages) {
    for (const int number : {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258})
        EXPECT_NE(FindCodePage(number), nullptr) << number;
    for (const int number : {0, 437, 850, 1249, 1259, 65001})
        EXPECT_EQ(FindCodePage(number), nullptr) << number;
}

}  // namespace
}  // namespace corvane::cvpack
