// The documents of the language server: edits at the protocol's positions (UTF-16 code
// units), as editors send them in incremental sync.
#include "text_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::cvls {
namespace {

using Lines = std::vector<std::string>;

struct EditCase {
    std::string text;
    Range range;
    std::string inserted;
    Lines expected;
};

TEST(TextDocument, EditsAtUtf16Positions) {
    const std::vector<EditCase> cases = {
        {"INFOO hi", {{0, 4}, {0, 5}}, "", {"INFO hi"}},
        {"a\nb\nc", {{0, 1}, {2, 0}}, "X", {"aXc"}},
        {"a\r\nb", {{1, 1}, {1, 1}}, "\nc\r\nd", {"a", "b", "c", "d"}},
        {"one", {{0, 3}, {0, 3}}, "\n", {"one", ""}},
        // "é" is one code unit in two bytes, "😀" two code units in four bytes.
        {"é😀x", {{0, 3}, {0, 4}}, "y", {"é😀y"}},
        {"é😀x", {{0, 1}, {0, 3}}, "", {"éx"}},
        // Positions behind a line or the text are its end.
        {"ab\ncd", {{0, 9}, {0, 9}}, "!", {"ab!", "cd"}},
        {"ab\ncd", {{7, 0}, {9, 0}}, "!", {"ab", "cd!"}},
        // An invalid byte counts as one code unit and stays.
        {"a\xFF"
         "b",
         {{0, 2}, {0, 3}},
         "c",
         {"a\xFF"
          "c"}},
    };
    for (const EditCase& c : cases) {
        TextDocument document(c.text, 1);
        document.Replace(c.range, c.inserted);
        EXPECT_EQ(document.Lines(), c.expected) << c.text;
    }
}

TEST(TextDocument, PositionsAndBytes) {
    const std::string line = "é😀x";
    EXPECT_EQ(ByteOfCharacter(line, 1), 2u);
    EXPECT_EQ(ByteOfCharacter(line, 3), 6u);
    EXPECT_EQ(CharacterOfByte(line, 6), 3u);
    EXPECT_EQ(CharacterOfByte(line, 7), 4u);
    EXPECT_EQ(SplitLines("a\rb\r\n\nc"), (Lines{"a", "b", "", "c"}));
}

}  // namespace
}  // namespace corvane::cvls
