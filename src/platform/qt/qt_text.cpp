#include "platform/qt/qt_text.h"

#include <QStringDecoder>
#include <algorithm>

namespace corvane {
namespace {

bool IsUtf8(std::string_view text) {
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(bytes);
    return !utf8.hasError();
}

}  // namespace

QString FromScript(std::string_view text) {
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8(bytes);
    if (!utf8.hasError()) return decoded;
    return QString::fromLatin1(bytes);
}

std::string ToScript(const QString& text) {
    return text.toStdString();
}

std::string ToScriptAs(const QString& shown, std::string_view written) {
    const bool latin1 = std::all_of(shown.begin(), shown.end(),
                                    [](QChar character) { return character.unicode() <= 0xFF; });
    if (IsUtf8(written) || !latin1) return ToScript(shown);
    return shown.toLatin1().toStdString();
}

QString BoxText(std::string_view text) {
    QString shown = FromScript(text);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const bool beforeLineFeed = i + 1 < shown.size() && shown[i + 1] == QLatin1Char('\n');
        if (shown[i] == QLatin1Char('\r') && !beforeLineFeed) shown[i] = QChar::LineSeparator;
    }
    return shown;
}

std::string FromBoxText(const QString& shown, std::string_view written) {
    QString text = shown;
    text.replace(QChar::LineSeparator, QLatin1Char('\r'));
    return ToScriptAs(text, written);
}

}  // namespace corvane
