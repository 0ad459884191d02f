/*
 * Builds one line from a list of fields, escaping each before it is joined to the next. A raw tab
 * in the output is therefore always a separator and a raw line feed always the end of the line, so
 * a reader can split first and unescape afterwards.
 */
#include "platform/scripted/transcript.h"

namespace corvane {

std::string EscapeTranscriptField(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\':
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
                // The test uses the unsigned value, so bytes from 128 up pass through unchanged
                // even where char is signed. Byte 27 has the halves 1 and 11 and becomes \x1B.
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
        line += EscapeTranscriptField(field);
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out);
    std::fflush(out);
}

}  // namespace corvane
