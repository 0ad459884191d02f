/*
 * Converts text between script bytes and QString, with separate routes for contents and file
 * names. ShownText and ShownBoxText repeat the forward conversion to detect whether a widget's
 * text has changed.
 */
#include "platform/qt/qt_text.h"

#include "base/page_text.h"
#include "platform/posix/file_names.h"

namespace corvane {

QString FromScript(std::string_view text) {
    return QString::fromStdString(PageTextAsUtf8(ProgramCodePage(), text));
}

std::string ToScript(const QString& text) {
    return Utf8InPage(ProgramCodePage(), text.toStdString());
}

QString FromScriptPath(std::string_view path) {
    const std::string name = DiskName(path);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

std::string ToScriptPath(const QString& path) {
    return ScriptName(path.toStdString());
}

QString BoxText(std::string_view text) {
    QString shown = FromScript(text);
    // Pairs go first: replacing lone carriage returns before them would turn "a\r\nb" into
    // "a\n\nb".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

std::string ShownText(const QString& shown, std::string_view written) {
    return shown == FromScript(written) ? std::string(written) : ToScript(shown);
}

std::string ShownBoxText(const QString& shown, std::string_view written) {
    // Unchanged text returns the original bytes, so "a\r\nb", shown as "a\nb", keeps its carriage
    // return.
    return shown == BoxText(written) ? std::string(written) : ToScript(shown);
}

}  // namespace corvane
