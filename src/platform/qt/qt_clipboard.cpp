/*
 * Reads, sets and empties the desktop's clipboard as text. Each method calls Ensure first, since
 * Qt's clipboard needs a running application object.
 */
#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/qt/qt_application.h"
#include "platform/qt/qt_text.h"

namespace corvane {

std::optional<std::string> QtClipboard::Text() {
    application_.Ensure();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Content without text, such as only an image, gives nullopt.
    if (data == nullptr || !data->hasText()) return std::nullopt;
    return ToScript(data->text());
}

void QtClipboard::SetText(const std::string& text) {
    application_.Ensure();
    QGuiApplication::clipboard()->setText(FromScript(text));
}

void QtClipboard::Clear() {
    application_.Ensure();
    QGuiApplication::clipboard()->clear();
}

}  // namespace corvane
