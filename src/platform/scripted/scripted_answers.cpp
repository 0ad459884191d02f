// Answers to boxes read from standard input, and the boxes' transcript lines.
#include "platform/scripted/scripted_answers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "base/text.h"
#include "platform/scripted/transcript.h"

namespace corvane {
namespace {

using namespace box_button;

constexpr int kButtonSets = 7;
// One hex digit each of the flags: the button set, the icon and the default button's index. Flags
// of 0x123 mean set 3, icon 32 and index 1, the second button.
constexpr int kButtonBits = 0xF, kIconBits = 0xF0, kDefaultBits = 0xF00;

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
    // The number must fill the whole answer: "6x" stops before the end and gives 0, as does a
    // number too large for an int.
    return (error == std::errc{} && end == answer.data() + answer.size()) ? code : 0;
}

}  // namespace

int DefaultMessageBoxButton(int flags) {
    const std::span<const int> buttons = MessageBoxButtons(flags);
    // The masked digit shifted down counts from 0, so 0x100 picks the second button. An index past
    // the end, such as 0x200 on a set of two, falls back to the first button; front() needs the
    // set to hold at least one.
    const auto index = static_cast<std::size_t>((flags & kDefaultBits) >> 8);
    return index < buttons.size() ? buttons[index] : buttons.front();
}

int ShownMessageBoxFlags(std::span<const int> buttons, int defaultButton, int icon,
                         int askedFlags) {
    // Starts from the set asked for, which stays when the loop below finds no set with the same
    // buttons.
    int set = askedFlags & kButtonBits;
    std::vector<int> shown(buttons.begin(), buttons.end());
    // Both lists are sorted before they are compared, so the order the buttons were shown in does
    // not matter.
    std::sort(shown.begin(), shown.end());
    for (int candidate = 0; candidate < kButtonSets; ++candidate) {
        std::vector<int> known(MessageBoxButtons(candidate).begin(),
                               MessageBoxButtons(candidate).end());
        std::sort(known.begin(), known.end());
        if (known == shown) set = candidate;
    }
    // The default button's place in the set's order, which the flags count in: desktops
    // differ in the order they show the buttons in.
    const std::span<const int> inOrder = MessageBoxButtons(set);
    const auto found = std::find(inOrder.begin(), inOrder.end(), defaultButton);
    // A default button that is not in the set counts as the first, index 0.
    const int defaultIndex = found == inOrder.end() ? 0 : static_cast<int>(found - inOrder.begin());
    // The three digits are cleared before the shown values go in; the higher bits pass through.
    // Set 4 with icon 32 and index 1 gives 4 + 32 + 256 = 292.
    return (askedFlags & ~(kButtonBits | kIconBits | kDefaultBits)) | set | icon |
           (defaultIndex << 8);
}

int AnswerMessageBox(ConsoleInput& input, UserInterface& reports, std::span<const int> buttons,
                     int defaultButton) {
    // Returns before reading, so the next input line stays for whoever reads next. The caller must
    // pass the box's one button as its default.
    if (buttons.size() <= 1) return defaultButton;
    const std::optional<std::string> line = input.ReadLine();
    const std::string_view answer = line ? TrimControls(*line) : std::string_view{};
    if (answer.empty()) return defaultButton;
    const int code = ParseAnswer(answer);
    // An answer that ParseAnswer turned into 0 and a real code this box lacks, such as "yes" where
    // there is no Yes button, end in the same report below.
    if (std::find(buttons.begin(), buttons.end(), code) != buttons.end()) return code;
    reports.ReportDiagnostic("the answer \"" + std::string(answer) +
                             "\" names no button of this box; its default button is taken");
    return defaultButton;
}

BoxAnswer ReadBoxAnswer(ConsoleInput& input) {
    std::optional<std::string> line = input.ReadLine();
    // The empty braces give the struct's initial values: Confirm with no text.
    if (!line || line->empty()) return {};
    // Compared as it stands, with case and blanks counting, unlike the button words of a message
    // box.
    if (*line == "!cancel") return {BoxAnswer::Kind::Cancel, {}};
    // Only one "=" goes, so "=!cancel" types "!cancel" and "==a" types "=a". A lone "=" gives
    // Enter with an empty text, which is not the same answer as an empty line.
    if (line->front() == '=') line->erase(0, 1);
    return {BoxAnswer::Kind::Enter, std::move(*line)};
}

std::optional<std::string> ChosenPath(const BoxAnswer& answer) {
    if (answer.kind != BoxAnswer::Kind::Enter || answer.text.empty()) return std::nullopt;
    return answer.text;
}

void WriteMessageBoxLine(int flags, const std::string& caption, const std::string& text,
                         int button) {
    WriteTranscriptLine(stdout,
                        {"box", std::to_string(flags), caption, text, std::to_string(button)});
}

void WriteShownMessageBoxLine(const ShownMessageBox& shown, int askedFlags,
                              const std::string& caption, const std::string& text, int button,
                              UserInterface& reports) {
    if (!shown.shown) {
        reports.ReportDiagnostic("the message box did not show");
        return WriteMessageBoxLine(askedFlags, caption, text, button);
    }
    WriteMessageBoxLine(
        ShownMessageBoxFlags(shown.buttons, shown.defaultButton, shown.icon, askedFlags),
        shown.caption, shown.text, button);
}

std::vector<std::string> FilterParts(const std::string& filter) {
    std::vector<std::string> parts;
    // The bound includes size(), so a part after a last bar counts even when empty: "a|" gives "a"
    // and "", and an empty filter gives one empty part. Without a further bar, start becomes
    // size() + 1 and the loop ends.
    for (std::size_t start = 0; start <= filter.size();) {
        const std::size_t bar = std::min(filter.find('|', start), filter.size());
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    return parts;
}

std::string ShownFilter(const std::vector<std::string>& descriptions,
                        const std::vector<std::string>& askedParts) {
    std::string filter;
    for (std::size_t i = 0; i < descriptions.size(); ++i) {
        // Descriptions sit at even places of the asked parts and patterns at odd ones. With the
        // parts "Text", "*.txt", "All" and the descriptions "Text" and "All", the result is
        // "Text|*.txt|All", as place 3 does not exist.
        const std::size_t pattern = i * 2 + 1;
        if (!filter.empty()) filter += '|';
        filter += descriptions[i];
        if (pattern < askedParts.size()) filter += "|" + askedParts[pattern];
    }
    return filter;
}

void WriteInputBoxLine(const std::string& caption, const std::string& prompt,
                       const std::string& initial, const std::optional<std::string>& result) {
    // The ok or cancel word is what tells an empty text that was entered from a cancelled box, as
    // both leave the last field empty.
    WriteTranscriptLine(stdout, {"input", caption, prompt, initial, result ? "ok" : "cancel",
                                 result ? *result : std::string()});
}

void WriteFileChooserLine(const std::string& filter, const std::string& title,
                          const std::string& initial, const std::optional<std::string>& path) {
    WriteTranscriptLine(stdout, {"filedlg", filter, title, initial, path ? "ok" : "cancel",
                                 path ? *path : std::string()});
}

void WriteFolderChooserLine(const std::string& title, const std::optional<std::string>& path) {
    WriteTranscriptLine(stdout,
                        {"dirdlg", title, path ? "ok" : "cancel", path ? *path : std::string()});
}

void WritePopupMenuLine(const std::vector<std::string>& captions) {
    std::string joined;
    for (const std::string& caption : captions) {
        // The first caption is known by its address, not its text, so a later caption equal to it
        // still gets its bar. An empty list never reaches front().
        if (&caption != &captions.front()) joined += '|';
        joined += caption;
    }
    WriteTranscriptLine(stdout, {"popup", joined});
}

}  // namespace corvane
