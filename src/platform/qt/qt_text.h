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

}  // namespace corvane
