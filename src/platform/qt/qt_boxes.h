#pragma once
// The modal boxes: the message box, the input box and the file and folder choosers, each
// owned by the given window (the dialog, or none) and modal for the whole application.
#include <optional>
#include <string>

class QAbstractButton;
class QWidget;

namespace corvane {

// Gives a box the frame of a Windows box: a caption with a close button only. A box shown
// while its owner stays on top goes on top too, or it would open behind it.
void FrameAsBox(QWidget& box, const QWidget* owner);

// Returns the code of the button that closed the box.
int ShowMessageBox(QWidget* owner, const std::string& caption, const std::string& text, int flags);
// The code of a message box's button (1 OK, 2 Cancel, ...), which the box was made with.
int MessageBoxButtonCode(const QAbstractButton& button);
std::optional<std::string> ShowInputBox(QWidget* owner, const std::string& caption,
                                        const std::string& prompt, const std::string& initial);
// The filter is in the Windows form: descriptions and patterns, all separated by "|".
std::optional<std::string> ShowFileChooser(QWidget* owner, const std::string& filter,
                                           const std::string& title, const std::string& initial);
std::optional<std::string> ShowFolderChooser(QWidget* owner, const std::string& title);

}  // namespace corvane
