/*
 * Runs the checker over a document's lines and turns its findings into protocol diagnostics. The
 * checker gets a copy without the byte order mark, while positions are worked out on the original
 * lines, so the mark's bytes are added back on the first line. Lines and columns go from 1-based
 * to 0-based, and columns pass through byte offsets on the way to the protocol's characters.
 */
#include "diagnostics.h"

#include "check/check_report.h"
#include "base/code_page.h"
#include "check/source_encoding.h"
#include "text_document.h"

namespace corvane::cvls {
namespace {

constexpr int kErrorSeverity = 1;
constexpr int kWarningSeverity = 2;

// The byte index of a 1-based column counted in characters.
std::size_t ByteOfColumn(std::string_view line, std::size_t column) {
    // Each step passes a lead byte and its UTF-8 continuation bytes (10xxxxxx). In "äb" column 2
    // is byte 2, as ä takes two bytes; a column behind the end gives the line's length.
    std::size_t byte = 0;
    for (std::size_t n = 1; n < column && byte < line.size(); ++n) {
        ++byte;
        while (byte < line.size() && (static_cast<unsigned char>(line[byte]) & 0xC0) == 0x80)
            ++byte;
    }
    return byte;
}

// A finding marks the word it stands at: up to a blank, a comma or a parenthesis.
std::size_t WordEnd(std::string_view line, std::size_t byte) {
    // The first byte is taken whatever it is, so a finding at a comma still marks that comma.
    std::size_t end = byte + 1;
    while (end < line.size() && line[end] != ' ' && line[end] != ',' && line[end] != '(' &&
           line[end] != ')')
        ++end;
    return std::min(end, line.size());
}

}  // namespace

nlohmann::json Diagnose(const std::vector<std::string>& lines, int codePage) {
    // An unknown code page falls back to the default one, since the table is dereferenced below.
    const CodePageTable* page = FindCodePage(codePage);
    if (page == nullptr) page = FindCodePage(kDefaultCodePage);
    // A byte order mark is no part of the script, as cvpack reads sources.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The lines must not be empty: front() here and lines.size() - 1 below rely on it.
    std::vector<std::string> script = lines;
    const std::size_t mark = script.front().starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    script.front().erase(0, mark);
    const check::ScriptText text = check::PrepareScriptText(std::move(script), *page);
    nlohmann::json diagnostics = nlohmann::json::array();
    for (const check::PlacedFinding& finding : check::PlaceFindings(text, *page)) {
        // A finding placed behind the last line is shown on the last line.
        const std::size_t index = std::min(finding.line - 1, lines.size() - 1);
        const std::string_view line = lines[index];
        const std::size_t skipped = index == 0 ? mark : 0;
        // With a mark of 3 bytes, column 1 of the first line is byte 3.
        const std::size_t byte = skipped + ByteOfColumn(line.substr(skipped), finding.column);
        const std::size_t start = CharacterOfByte(line, byte);
        // At the end of a line there is no word to mark, so the range is empty.
        const std::size_t end =
            byte < line.size() ? CharacterOfByte(line, WordEnd(line, byte)) : start;
        diagnostics.push_back({
            {"range",
             {{"start", {{"line", index}, {"character", start}}},
              {"end", {{"line", index}, {"character", end}}}}},
            {"severity",
             finding.severity == check::Severity::Error ? kErrorSeverity : kWarningSeverity},
            {"source", "cvpack check"},
            {"message", finding.message},
        });
    }
    return diagnostics;
}

}  // namespace corvane::cvls
