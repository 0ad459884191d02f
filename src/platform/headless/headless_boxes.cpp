// The input box and the choosers of the console runtime: one answer line each.
#include <cstdio>

#include "platform/headless/headless_dialog.h"
#include "platform/headless/transcript.h"

namespace corvane {
namespace {

// The input box's field holds at most this many characters, as the window's field does.
constexpr std::size_t kInputFieldLimit = 255;

}  // namespace

// "!cancel" cancels; "=" and what follows is taken as it stands; an empty line or the end
// of input confirms the box's initial text when okByDefault, and cancels otherwise.
std::optional<std::string> HeadlessDialog::ReadChoice(bool okByDefault) {
    std::optional<std::string> line = input_.ReadLine();
    if (!line || line->empty()) {
        if (okByDefault) return std::string();
        return std::nullopt;
    }
    if (*line == "!cancel") return std::nullopt;
    if (line->front() == '=') line->erase(0, 1);
    return line;
}

std::optional<std::string> HeadlessDialog::InputBox(const std::string& caption,
                                                    const std::string& prompt,
                                                    const std::string& initial) {
    const std::optional<std::string> line = input_.PeekLine();
    std::optional<std::string> answer = ReadChoice(true);
    if (answer && (!line || line->empty())) answer = initial;
    if (answer && answer->size() > kInputFieldLimit) answer->resize(kInputFieldLimit);
    WriteTranscriptLine(stdout, {"input", caption, prompt, initial, answer ? "ok" : "cancel",
                                 answer ? *answer : std::string()});
    return answer;
}

std::optional<std::string> HeadlessDialog::ChooseFile(const std::string& filter,
                                                      const std::string& title,
                                                      const std::string& initial) {
    std::optional<std::string> answer = ReadChoice(false);
    if (answer && answer->empty()) answer.reset();
    if (answer) answer = files_.FullPath(*answer);
    WriteTranscriptLine(stdout, {"filedlg", filter, title, initial, answer ? "ok" : "cancel",
                                 answer ? *answer : std::string()});
    return answer;
}

std::optional<std::string> HeadlessDialog::ChooseFolder(const std::string& title) {
    std::optional<std::string> answer = ReadChoice(false);
    if (answer && answer->empty()) answer.reset();
    if (answer) answer = files_.FullPath(*answer);
    WriteTranscriptLine(
        stdout, {"dirdlg", title, answer ? "ok" : "cancel", answer ? *answer : std::string()});
    return answer;
}

}  // namespace corvane
