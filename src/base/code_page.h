#pragma once
// Writing text in a Windows single-byte code page, and reading it back.
#include <string>
#include <string_view>

#include "base/code_page_tables.h"

namespace corvane {

// The page of programs built without another (cvpack --codepage), and the one the Linux
// runtimes take a program's text to be in.
inline constexpr int kDefaultCodePage = 1252;

// The page of that number, or nullptr when there are no tables for that number.
const CodePageTable* FindCodePage(int number);

// The numbers of the pages there are tables for, for messages: "874, 1250, ..., 1258".
std::string KnownCodePages();

// Appends the bytes the page writes a character as; false when it cannot write it.
bool AppendInPage(const CodePageTable& page, char32_t character, std::string& out);

// The character a letter and a combining mark compose to when the page can write it, or 0.
char32_t ComposeInPage(const CodePageTable& page, char32_t base, char32_t mark);

// Appends the text, in the page, as UTF-8; a byte the page leaves undefined becomes U+FFFD.
void AppendPageTextAsUtf8(const CodePageTable& page, std::string_view text, std::string& out);

}  // namespace corvane
