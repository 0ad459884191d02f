#pragma once
// The Windows single-byte code pages that script sources are converted to, as generated
// by generate_code_pages.py into code_page_tables.cpp.
#include <array>
#include <span>
#include <string_view>

namespace corvane {

// A character above 0x7F that a page can write, and the bytes it writes it as: one byte of
// its own, or a letter followed by combining marks.
struct Spelling {
    char32_t character;
    std::string_view bytes;
};

// A letter and a combining mark that compose to one character.
struct ComposedPair {
    char32_t base;
    char32_t mark;
    char32_t composed;
};

inline constexpr char16_t kUndefinedByte = 0xFFFF;

struct CodePageTable {
    int number;
    // The character of each byte 0x80 to 0xFF, kUndefinedByte where the page has none;
    // the bytes below 0x80 are ASCII.
    std::span<const char16_t, 128> high;
    std::span<const Spelling> spellings;  // sorted by character
    std::span<const ComposedPair> pairs;  // sorted by base, then mark
};

// 874 and 1250 to 1258, in that order.
extern const std::array<CodePageTable, 10> kCodePageTables;

}  // namespace corvane
