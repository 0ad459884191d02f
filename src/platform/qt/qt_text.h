#pragma once
// Script texts in the widgets. Scripts hold bytes in the program's code page (cvpack
// converts a UTF-8 source to it): they are shown in it, and texts read back from widgets
// come back in it, as on Windows. File names go between the page and the file system's
// UTF-8 by the rule of the file services (platform/posix/file_names.h).
#include <QString>
#include <string>
#include <string_view>

namespace corvane {

QString FromScript(std::string_view text);
std::string ToScript(const QString& text);
QString FromScriptPath(std::string_view path);
std::string ToScriptPath(const QString& path);
// A box text: carriage returns, alone or before a line feed, start new lines.
QString BoxText(std::string_view text);

// The script text of what a widget shows for a script text written: that text when the
// widget shows it as FromScript (or, for a box's text, BoxText) turns it, else the text
// shown.
std::string ShownText(const QString& shown, std::string_view written);
std::string ShownBoxText(const QString& shown, std::string_view written);

}  // namespace corvane
