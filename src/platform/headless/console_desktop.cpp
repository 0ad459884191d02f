/*
 * Turns a script's requests of other windows into lines on standard output: kind, window, then
 * details, separated by tabs. Ordinary text is escaped as a field, while keystroke details are
 * split at their key codes, which are spelled out as names.
 */
#include "platform/headless/console_desktop.h"

#include <array>
#include <cstdio>

#include "platform/scripted/transcript.h"

namespace corvane {
namespace {

// The three ranges adjoin and run up to 255: twelve function keys, ten cursor keys, then a press
// and a release code for each modifier.
constexpr unsigned char kFirstKeyCode = 228, kFirstCursorCode = 240, kFirstModifierCode = 250;
constexpr std::array<std::string_view, 10> kCursorKeyNames{"HOME",  "END",  "UP",   "DOWN", "LEFT",
                                                           "RIGHT", "PGUP", "PGDN", "INS",  "DEL"};
constexpr std::array<std::string_view, 3> kModifierNames{"SHIFT", "CTRL", "ALT"};

void AppendKeyName(unsigned char code, std::string& out) {
    out += "\\{";
    if (code >= kFirstModifierCode) {
        // Even codes press, odd ones release: 253 lies 3 past the first modifier, so 3 / 2 picks
        // CTRL and the result is \{/CTRL}.
        if ((code & 1) != 0) out += '/';
        out += kModifierNames[static_cast<std::size_t>((code - kFirstModifierCode) / 2)];
    } else if (code >= kFirstCursorCode) {
        out += kCursorKeyNames[static_cast<std::size_t>(code - kFirstCursorCode)];
    } else {
        out += 'F';
        out += std::to_string(code - kFirstKeyCode + 1);
    }
    out += '}';
}

constexpr std::string_view KindName(DesktopRequest kind) {
    switch (kind) {
        case DesktopRequest::Keys:
            return "keys";
        case DesktopRequest::Click:
            return "click";
        case DesktopRequest::Window:
            return "window";
    }
    return {};
}

}  // namespace

std::string KeystrokeTranscript(std::string_view text) {
    std::string out;
    std::size_t runStart = 0;
    // Goes one step past the end so that the text behind the last key code is written too. The
    // casts keep codes from 228 up from comparing as negative where char is signed.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool keyCode =
            i < text.size() && static_cast<unsigned char>(text[i]) >= kFirstKeyCode;
        if (i < text.size() && !keyCode) continue;
        out += EscapeTranscriptField(text.substr(runStart, i - runStart));
        if (keyCode) AppendKeyName(static_cast<unsigned char>(text[i]), out);
        runStart = i + 1;
    }
    return out;
}

void ConsoleDesktop::Record(DesktopRequest kind, std::string_view window,
                            std::initializer_list<std::string_view> details) {
    std::string line(KindName(kind));
    line += '\t';
    line += EscapeTranscriptField(window);
    for (const std::string_view detail : details) {
        line += '\t';
        line += kind == DesktopRequest::Keys ? KeystrokeTranscript(detail)
                                             : EscapeTranscriptField(detail);
    }
    line += '\n';
    WriteTranscriptText(stdout, line);
}

}  // namespace corvane
