#pragma once
// Script texts in the widgets. Scripts hold bytes: a text that is valid UTF-8 (what Linux
// writes) is shown as such, any other as Latin-1, one character a byte, so that scripts
// written on Windows show their accented letters. Texts read back from widgets are UTF-8.
#include <QString>
#include <string>
#include <string_view>

namespace corvane {

QString FromScript(std::string_view text);
std::string ToScript(const QString& text);
// A text shown for a script text, in the bytes of that text: UTF-8 when the script text was
// UTF-8, else Latin-1 (as FromScript read it).
std::string ToScriptAs(const QString& shown, std::string_view written);
// A box text: a carriage return, a line feed, or both, starts a new line. A carriage return
// alone is shown as a line separator, which the box breaks the line at.
QString BoxText(std::string_view text);
// The script text of a box text as the box shows it, in the bytes of the text written.
std::string FromBoxText(const QString& shown, std::string_view written);

}  // namespace corvane
