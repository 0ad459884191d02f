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
// A box text: carriage returns, alone or before a line feed, start new lines.
QString BoxText(std::string_view text);

// The script text of what a widget shows for a script text written: that text when the
// widget shows it as FromScript (or, for a box's text, BoxText) turns it, else the text
// shown (UTF-8).
std::string ShownText(const QString& shown, std::string_view written);
std::string ShownBoxText(const QString& shown, std::string_view written);

}  // namespace corvane
