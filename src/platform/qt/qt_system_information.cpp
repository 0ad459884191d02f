/*
 * Answers screen and pointer queries from Qt's primary screen and cursor, each after Ensure(),
 * since Qt's screen list needs an application object.
 */
#include "platform/qt/qt_system_information.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/qt_application.h"

namespace corvane {

int QtSystemInformation::ScreenWidth() {
    application_.Ensure();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Qt's geometry is in device-independent pixels: a 3840-pixel screen at scale factor 2 gives
    // 1920.
    return screen != nullptr ? screen->geometry().width() : 0;
}

int QtSystemInformation::ScreenHeight() {
    application_.Ensure();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().height() : 0;
}

int QtSystemInformation::PixelsPerInch() {
    application_.Ensure();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Fractions are cut off, so 120.5 gives 120; without a screen the answer is 96.
    return screen != nullptr ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
}

ScreenPoint QtSystemInformation::CursorPosition() {
    application_.Ensure();
    const QPoint point = QCursor::pos();
    return {point.x(), point.y()};
}

}  // namespace corvane
