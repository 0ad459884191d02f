#pragma once
// The console runtime's transcript: one line on standard output for each message box and
// for each command that would have reached the machine.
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

}  // namespace corvane
