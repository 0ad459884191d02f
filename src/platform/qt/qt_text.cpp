/*
 * Converts between script bytes and widget strings, and hands back the original bytes when a
 * widget still shows them unchanged.
 */
#include "platform/qt/qt_text.h"

#include <QStringDecoder>

namespace corvane {

QString FromScript(std::string_view text) {
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
    // Stateless makes a sequence cut off at the end count as an error instead of being kept for a
    // next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8(bytes);
    if (!utf8.hasError()) return decoded;
    return QString::fromLatin1(bytes);
}

std::string ToScript(const QString& text) {
    return text.toStdString();
}

QString BoxText(std::string_view text) {
    QString shown = FromScript(text);
    // Pairs go first; otherwise "\r\n" would become two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

std::string ShownText(const QString& shown, std::string_view written) {
    return shown == FromScript(written) ? std::string(written) : ToScript(shown);
}

std::string ShownBoxText(const QString& shown, std::string_view written) {
    return shown == BoxText(written) ? std::string(written) : ToScript(shown);
}

}  // namespace corvane
