#pragma once
// The console runtime's transcript: one line on standard output for each message box and
// for each command that would have reached the machine. Its texts are the program's bytes, in
// the program's code page; only a terminal that shows UTF-8 gets them converted (see
// WriteTranscriptText), so that files and pipes hold the bytes exactly.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace corvane {

// A field with backslash, carriage return, line feed and tab written as \\, \r, \n and \t,
// and every other byte below 32, and 127, as \xHH.
std::string EscapeTranscriptField(std::string_view text);

// Writes the fields, escaped and separated by tabs, as one line, and flushes it.
void WriteTranscriptLine(std::FILE* out, std::initializer_list<std::string_view> fields);

// Writes a line of escaped fields separated by tabs, ended by its line feed, and flushes it.
// To standard output when it is a terminal that shows UTF-8 each field is converted: a field
// that is well-formed UTF-8 stays as it is (as what the runtime read from a Linux file), every
// other one is taken to be in the program's code page, Windows-1252; a byte the page leaves
// undefined, and a C1 control character, is shown as U+FFFD, so that no text can reach the
// terminal as a control sequence.
void WriteTranscriptText(std::FILE* out, std::string_view line);

}  // namespace corvane
