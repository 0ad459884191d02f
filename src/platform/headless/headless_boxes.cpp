// The input box and the choosers of the console runtime: one answer line each.
#include "platform/headless/headless_dialog.h"
#include "platform/scripted/scripted_answers.h"

namespace corvane {
namespace {

// The input box's field holds at most this many characters, as the window's field does.
constexpr std::size_t kInputFieldLimit = 255;

}  // namespace

std::optional<std::string> HeadlessDialog::InputBox(const std::string& caption,
                                                    const std::string& prompt,
                                                    const std::string& initial) {
    const BoxAnswer answer = ReadBoxAnswer(input_);
    std::optional<std::string> result;
    if (answer.kind != BoxAnswer::Kind::Cancel) {
        const std::string& field = answer.kind == BoxAnswer::Kind::Enter ? answer.text : initial;
        result = field.substr(0, kInputFieldLimit);
    }
    WriteInputBoxLine(caption, prompt, initial, result);
    return result;
}

std::optional<std::string> HeadlessDialog::ChooseFile(const std::string& filter,
                                                      const std::string& title,
                                                      const std::string& initial) {
    std::optional<std::string> path = ChosenPath(ReadBoxAnswer(input_));
    if (path) path = files_.FullPath(*path);
    WriteFileChooserLine(filter, title, initial, path);
    return path;
}

std::optional<std::string> HeadlessDialog::ChooseFolder(const std::string& title) {
    std::optional<std::string> path = ChosenPath(ReadBoxAnswer(input_));
    if (path) path = files_.FullPath(*path);
    WriteFolderChooserLine(title, path);
    return path;
}

}  // namespace corvane
