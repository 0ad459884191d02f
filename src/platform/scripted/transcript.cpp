/*
 * Builds tab-separated transcript lines and writes them so that they stay readable both in a file
 * and on a terminal. WriteTranscriptLine escapes each field, joins the fields and passes the line
 * to WriteTranscriptText. There the bytes go out unchanged unless the target is a standard output
 * that shows UTF-8; in that case each field is converted on its own. Both ways flush after
 * writing, so a line is not held back in the stream's buffer.
 */
#include "platform/scripted/transcript.h"

#include "base/page_text.h"
#include "base/utf8.h"
#include "platform/console_streams.h"

namespace corvane {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsC1Control(char32_t character) {
    return character >= 0x80 && character <= 0x9F;
}

bool HasHighByte(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    }
    return false;
}

std::string Utf8WithoutControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        // The result is used without a check, so the text must be valid UTF-8; TerminalField tests
        // that first.
        const DecodedCharacter decoded = *DecodeUtf8(text);
        AppendUtf8(IsC1Control(decoded.character) ? kReplacement : decoded.character, out);
        text.remove_prefix(decoded.length);
    }
    return out;
}

bool ToUtf8Terminal(std::FILE* out) {
    // Asked once, at the first call, and kept for the rest of the run.
    static const bool showsUtf8 = StandardOutputShowsUtf8();
    return out == stdout && showsUtf8;
}

// A field as a UTF-8 terminal shows it (see WriteTranscriptText).
std::string TerminalField(std::string_view field) {
    if (!HasHighByte(field)) return std::string(field);
    // Valid UTF-8 is tried before the program's code page, since almost any bytes could pass as
    // page text.
    if (IsValidUtf8(field)) return Utf8WithoutControls(field);
    std::string out;
    out.reserve(field.size() * 2);
    AppendPageTextAsUtf8(ProgramCodePage(), field, out);
    return out;
}

}  // namespace

void WriteTranscriptText(std::FILE* out, std::string_view line) {
    if (!ToUtf8Terminal(out)) {
        std::fwrite(line.data(), 1, line.size(), out);
        std::fflush(out);
        return;
    }
    std::string shown;
    shown.reserve(line.size() * 2);
    std::size_t start = 0;
    // Cutting at tabs and newlines lets a field in the code page stand beside one in UTF-8 without
    // spoiling it. The separators are copied as they are.
    while (start <= line.size()) {
        std::size_t end = line.find_first_of("\t\n", start);
        if (end == std::string_view::npos) end = line.size();
        shown += TerminalField(line.substr(start, end - start));
        if (end < line.size()) shown += line[end];
        start = end + 1;
    }
    std::fwrite(shown.data(), 1, shown.size(), out);
    std::fflush(out);
}

std::string EscapeTranscriptField(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\':
                // Doubling the backslash keeps a typed "\n" distinct from an escaped newline.
                out += "\\\\";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // Other control bytes become two hex digits, so 27 gives "\x1B"; bytes from 128 up
                // pass unchanged for the terminal step.
                if (byte < 32 || byte == 127) {
                    out += "\\x";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0xF];
                } else {
                    out += c;
                }
        }
    }
    return out;
}

void WriteTranscriptLine(std::FILE* out, std::initializer_list<std::string_view> fields) {
    std::string line;
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first) line += '\t';
        first = false;
        // Escaping leaves no raw tab or newline in a field, so those in the line are its
        // separators and its end.
        line += EscapeTranscriptField(field);
    }
    line += '\n';
    WriteTranscriptText(out, line);
}

}  // namespace corvane
