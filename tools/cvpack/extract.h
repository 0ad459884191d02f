#pragma once
// Getting the script back out of a program.
#include <ostream>
#include <string>

#include "base/code_page_tables.h"

namespace corvane::cvpack {

// Writes the script lines of program to out, each followed by "\n", and returns 0; when
// the program cannot be read or carries no script, writes a message to errors and
// returns 1. With utf8 the lines, taken to be in the page given or else the one the program
// records, go out in UTF-8.
int ExtractScript(const std::string& program, bool utf8, const CodePageTable* page,
                  std::ostream& out, std::ostream& errors);

}  // namespace corvane::cvpack
