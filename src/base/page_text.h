#pragma once
// Whole texts between a program's code page and UTF-8, for the runtimes that show them
// through Unicode services (a desktop toolkit, the window titles of other programs).
#include <string>
#include <string_view>

#include "base/code_page.h"

namespace corvane {

// The page the Linux runtimes take a program's text to be in: the one its container records
// (kDefaultCodePage unless it was packed with another).
const CodePageTable& ProgramCodePage();

// Takes the page of that number as the program's from now on; a number there are no tables
// for leaves the page as it was.
void SetProgramCodePage(int number);

// A byte the page leaves undefined (0x81 in 1252) stands for the control character of its
// number, both ways, so that any bytes come back as they went: a UTF-8 file name shown as
// the page's characters, say.

// The UTF-8 text in the page; a character the page cannot write becomes "?", as Windows
// converts it, and text that is no well-formed UTF-8 is taken byte for byte.
std::string Utf8InPage(const CodePageTable& page, std::string_view utf8);

// The page's text in UTF-8.
std::string PageTextAsUtf8(const CodePageTable& page, std::string_view text);

// File names between a script and a file system that holds UTF-8 names (Linux). A name the
// script gives that is well-formed UTF-8 (every ASCII name among them) is the file system's
// name as it stands, so that names given back below, and names a script already spelled in
// UTF-8, name the same file; any other name is the page's text and goes out in UTF-8.
std::string FileNameOnDisk(const CodePageTable& page, std::string_view name);

// A file system's name as the script gets it: in the page when it is well-formed UTF-8,
// the page holds each of its characters and FileNameOnDisk gives the name back from the
// page's bytes (not so when those bytes read as UTF-8 themselves); else the bytes as they
// are. FileNameOnDisk of what this gives is always the name again.
std::string FileNameForScript(const CodePageTable& page, std::string_view name);

}  // namespace corvane
