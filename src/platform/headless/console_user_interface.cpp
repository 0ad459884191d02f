#include "platform/headless/console_user_interface.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <span>
#include <string_view>

#include "interp/text.h"
#include "platform/headless/transcript.h"
#include "platform/message_box_buttons.h"

namespace corvane {
namespace {

using namespace box_button;

// The button code an answer names: a number or a button word; 0 when it names none.
int ParseAnswer(std::string_view answer) {
    static constexpr std::array<std::pair<std::string_view, int>, 7> kWords{{
        {"ok", kOk},
        {"cancel", kCancel},
        {"abort", kAbort},
        {"retry", kRetry},
        {"ignore", kIgnore},
        {"yes", kYes},
        {"no", kNo},
    }};
    for (const auto& [word, code] : kWords) {
        if (EqualsIgnoringCase(answer, word)) return code;
    }
    int code = 0;
    const auto [end, error] = std::from_chars(answer.data(), answer.data() + answer.size(), code);
    return (error == std::errc{} && end == answer.data() + answer.size()) ? code : 0;
}

}  // namespace

int ConsoleUserInterface::ReadAnswer(int flags) {
    const std::span<const int> buttons = MessageBoxButtons(flags);
    const auto defaultIndex = static_cast<std::size_t>((flags >> 8) & 0xF);
    const int fallback = defaultIndex < buttons.size() ? buttons[defaultIndex] : buttons.front();
    if (buttons.size() == 1) return fallback;
    const std::optional<std::string> line = input_.ReadLine();
    const std::string_view answer = line ? TrimControls(*line) : std::string_view{};
    if (answer.empty()) return fallback;
    const int code = ParseAnswer(answer);
    for (const int button : buttons) {
        if (button == code) return code;
    }
    ReportDiagnostic("the answer \"" + std::string(answer) +
                     "\" names no button of this box; its default button is taken");
    return fallback;
}

int ConsoleUserInterface::ShowMessageBox(const std::string& caption, const std::string& text,
                                         int flags) {
    const int code = ReadAnswer(flags);
    WriteTranscriptLine(stdout,
                        {"box", std::to_string(flags), caption, text, std::to_string(code)});
    return code;
}

void ConsoleUserInterface::ReportDiagnostic(const std::string& text) {
    std::fprintf(stderr, "zorerc: %s\n", text.c_str());
}

void ConsoleUserInterface::ShowRuntimeText(const std::string&, const std::string& text) {
    std::fprintf(stdout, "%s\n", text.c_str());
    std::fflush(stdout);
}

}  // namespace corvane
