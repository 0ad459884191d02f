/*
 * Gathers findings from two sources, the characters that did not fit the code page and the script
 * checker, into one list with places in the source. The list is then sorted, printed and counted
 * in a single pass, so the tally matches the lines written. The second entry point takes the same
 * path without running the checker.
 */
#include "check_report.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "base/utf8.h"
#include "script_check.h"

namespace corvane::cvpack {
namespace {

// A finding at its place in the source.
struct Placed {
    std::size_t line;    // 1-based
    std::size_t column;  // 1-based, in characters
    Severity severity;
    std::string message;
};

std::string CodePointName(char32_t character) {
    // "U+" with at most eight hexadecimal digits and the terminator takes 11 bytes, so the name
    // fits; U+20AC shows the usual four digits.
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
    return name;
}

std::vector<Placed> UnheldFindings(const ScriptText& text, const CodePageTable& page) {
    std::vector<Placed> placed;
    for (const UnheldCharacter& unheld : text.unheld) {
        std::string shown;
        AppendUtf8(unheld.character, shown);
        placed.push_back({unheld.line, unheld.column, Severity::Warning,
                          "code page " + std::to_string(page.number) + " has no \"" + shown +
                              "\" (" + CodePointName(unheld.character) +
                              "); the program shows \"?\" instead"});
    }
    return placed;
}

CheckTally Write(std::string_view file, std::vector<Placed> placed, std::ostream& out) {
    // The sort is stable, so findings at the same place keep the order they were added in: unheld
    // characters come before what the checker says.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    CheckTally tally;
    for (const Placed& finding : placed) {
        const bool error = finding.severity == Severity::Error;
        // The conditional yields the counter itself and not a copy, so the increment reaches the
        // tally.
        ++(error ? tally.errors : tally.warnings);
        out << file << ':' << finding.line << ':' << finding.column << ": "
            << (error ? "error" : "warning") << ": " << finding.message << '\n';
    }
    // Flushing here gets the findings out before the caller acts on the tally.
    out.flush();
    return tally;
}

}  // namespace

CheckTally CheckAndReport(std::string_view file, const ScriptText& text, const CodePageTable& page,
                          std::ostream& out) {
    std::vector<Placed> placed = UnheldFindings(text, page);
    for (Finding& finding : CheckScript(text.lines)) {
        // Messages quote the script, whose text is in the page now: a source written in
        // UTF-8 gets them in UTF-8 as well.
        std::string message;
        if (text.convertedFromUtf8) {
            AppendPageTextAsUtf8(page, finding.message, message);
        } else {
            message = std::move(finding.message);
        }
        placed.push_back({finding.line + 1, text.Column(finding.line, finding.byte),
                          finding.severity, std::move(message)});
    }
    return Write(file, std::move(placed), out);
}

CheckTally ReportUnheldCharacters(std::string_view file, const ScriptText& text,
                                  const CodePageTable& page, std::ostream& out) {
    return Write(file, UnheldFindings(text, page), out);
}

}  // namespace corvane::cvpack
