#pragma once
// Whole texts between a program's code page and UTF-8, for the runtimes that show them
// through Unicode services (a desktop toolkit, the window titles of other programs).
#include <string>
#include <string_view>

#include "base/code_page.h"

namespace corvane {

// The page the Linux runtimes take a program's text to be in.
const CodePageTable& ProgramCodePage();

// The UTF-8 text in the page; a character the page cannot write becomes "?", as Windows
// converts it, and text that is no well-formed UTF-8 is taken byte for byte.
std::string Utf8InPage(const CodePageTable& page, std::string_view utf8);

// The page's text in UTF-8; a byte the page leaves undefined becomes U+FFFD.
std::string PageTextAsUtf8(const CodePageTable& page, std::string_view text);

}  // namespace corvane
