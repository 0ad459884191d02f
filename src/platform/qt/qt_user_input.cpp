#include "platform/qt/qt_user_input.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <QWindow>

// Qt's entries for input from the window system, which the window system's plugin and
// Qt's test library call: each event is delivered before the call returns.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key,
                                    Qt::KeyboardModifiers mods, const QString& text, bool autorep,
                                    ushort count);
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* receiver, ulong timestamp, int key,
                                               Qt::KeyboardModifiers mods, const QString& text,
                                               bool autorep, ushort count);

namespace corvane {
namespace {

// Clicks lie this far apart on the events' clock, so that two never make a double click.
constexpr int kClickSpacing = 5000;
int eventClock = 0;

QWindow* WindowOf(QWidget& widget) {
    QWidget* window = widget.window();
    return window != nullptr ? window->windowHandle() : nullptr;
}

// The key code that the keyboard gives with a character: its upper-case letter.
int KeyOf(QChar character) {
    return static_cast<int>(character.toUpper().unicode());
}

}  // namespace

void ClickAt(QWidget& widget, QPoint point, Qt::MouseButton button) {
    QWindow* window = WindowOf(widget);
    if (window == nullptr) return;
    const QPointF local = widget.mapTo(widget.window(), point);
    const QPointF global = widget.mapToGlobal(point);
    eventClock += kClickSpacing;
    qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::NoButton, QEvent::MouseMove,
                        Qt::NoModifier, eventClock);
    // The press may open a menu that runs until it closes; the window may be gone after it.
    const QPointer<QWindow> target(window);
    qt_handleMouseEvent(window, local, global, button, button, QEvent::MouseButtonPress,
                        Qt::NoModifier, ++eventClock);
    if (target == nullptr) return;
    qt_handleMouseEvent(window, local, global, Qt::NoButton, button, QEvent::MouseButtonRelease,
                        Qt::NoModifier, ++eventClock);
}

void ClickMiddle(QWidget& widget) {
    ClickAt(widget, widget.rect().center());
}

void PressKey(QWidget& widget, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QWindow* window = WindowOf(widget);
    if (window == nullptr) return;
    const QPointer<QWindow> target(window);
    if (!qt_sendShortcutOverrideEvent(window, static_cast<ulong>(++eventClock), key, modifiers,
                                      text, false, 1))
        qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text, false, 1);
    if (target == nullptr) return;
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text, false, 1);
}

void TypeKeys(QWidget& widget, const QString& text) {
    for (const QChar character : text)
        PressKey(widget, static_cast<Qt::Key>(KeyOf(character)), QString(character));
}

void TypeOver(QLineEdit& field, const QString& text) {
    field.selectAll();
    if (text.isEmpty()) {
        PressKey(field, Qt::Key_Backspace, QStringLiteral("\b"));
    } else {
        TypeKeys(field, text);
    }
    if (QWidget* completions = QApplication::activePopupWidget())
        PressKey(*completions, Qt::Key_Escape, QStringLiteral("\x1b"));
}

}  // namespace corvane
