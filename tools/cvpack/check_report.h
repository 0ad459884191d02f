#pragma once
// The findings of a check as compilers write theirs, one line each, so that editors and CI
// can read them: FILE:LINE:COLUMN: error|warning: message
#include <cstddef>
#include <ostream>
#include <string_view>

#include "base/code_page_tables.h"
#include "source_encoding.h"

namespace corvane::cvpack {

struct CheckTally {
    std::size_t errors = 0;
    std::size_t warnings = 0;
};

// Checks the script and writes what it finds, the characters its code page cannot hold
// included, to out. Lines and columns are the source's, columns counted in characters.
CheckTally CheckAndReport(std::string_view file, const ScriptText& text, const CodePageTable& page,
                          std::ostream& out);

// Writes only the characters the code page cannot hold.
CheckTally ReportUnheldCharacters(std::string_view file, const ScriptText& text,
                                  const CodePageTable& page, std::ostream& out);

}  // namespace corvane::cvpack
