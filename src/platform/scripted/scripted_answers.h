#pragma once
// How the scripted user answers boxes from standard input, and the transcript line each box
// gives (docs/console-runtime.md, docs/dialogs-headless.md). The console runtime applies
// these rules to the boxes it only imagines; a desktop runtime's parity mode to the real
// boxes, whose buttons, default button and icon it reads from their windows.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/message_box_buttons.h"
#include "platform/scripted/console_input.h"
#include "platform/user_interface.h"

namespace corvane {

// The default button of a box of those flags: the first, second or third by the flags.
int DefaultMessageBoxButton(int flags);

// The message-box flags that describe a box showing these buttons (in any order), that
// default button and that icon (0, 16, 32, 48 or 64); the bits a box does not show
// (modality) are taken from the flags asked for, and so are the button bits of buttons that
// make no set.
int ShownMessageBoxFlags(std::span<const int> buttons, int defaultButton, int icon, int askedFlags);

// The button the user presses: a box with one button takes it and reads nothing; otherwise
// one line names a button by its code or word, an empty line or the end of input takes the
// default button, and an answer that names no button of the box is reported and takes it.
int AnswerMessageBox(ConsoleInput& input, UserInterface& reports, std::span<const int> buttons,
                     int defaultButton);

// The answer line of an input box or a chooser.
struct BoxAnswer {
    enum class Kind {
        Confirm,  // an empty line or the end of input: OK with what the box holds
        Enter,    // a text, or "=" and a text taken as it stands: typed, then OK
        Cancel,   // "!cancel"
    };
    Kind kind = Kind::Confirm;
    std::string text;
};
BoxAnswer ReadBoxAnswer(ConsoleInput& input);

// The path a chooser's answer chooses: none for a cancel, an empty line or an empty text.
std::optional<std::string> ChosenPath(const BoxAnswer& answer);

void WriteMessageBoxLine(int flags, const std::string& caption, const std::string& text,
                         int button);

// A desktop runtime's real message box as it showed, read from its window.
struct ShownMessageBox {
    bool shown = false;  // the box showed and was read
    std::string caption, text;
    std::vector<int> buttons;  // the button codes in the order shown
    int defaultButton = 0;
    int icon = 0;
};

// The box line of a real box: as it showed; as asked when it did not show, which is
// reported.
void WriteShownMessageBoxLine(const ShownMessageBox& shown, int askedFlags,
                              const std::string& caption, const std::string& text, int button,
                              UserInterface& reports);
// The parts of a chooser's filter ("description|pattern|..."): descriptions and patterns,
// one after the other.
std::vector<std::string> FilterParts(const std::string& filter);
// The filter as a real chooser shows it: the descriptions of its file types, each with the
// pattern the program gave it, which the chooser holds without showing it; a last
// description given without a pattern stays alone, as it was given.
std::string ShownFilter(const std::vector<std::string>& descriptions,
                        const std::vector<std::string>& askedParts);

void WriteInputBoxLine(const std::string& caption, const std::string& prompt,
                       const std::string& initial, const std::optional<std::string>& result);
void WriteFileChooserLine(const std::string& filter, const std::string& title,
                          const std::string& initial, const std::optional<std::string>& path);
void WriteFolderChooserLine(const std::string& title, const std::optional<std::string>& path);
void WritePopupMenuLine(const std::vector<std::string>& captions);

}  // namespace corvane
