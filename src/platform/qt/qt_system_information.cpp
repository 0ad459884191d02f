#include "platform/qt/qt_system_information.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace corvane {

int QtSystemInformation::ScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().width() : 0;
}

int QtSystemInformation::ScreenHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().height() : 0;
}

int QtSystemInformation::PixelsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
}

ScreenPoint QtSystemInformation::CursorPosition() {
    const QPoint point = QCursor::pos();
    return {point.x(), point.y()};
}

}  // namespace corvane
