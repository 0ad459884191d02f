#pragma once
// Input as a user gives it, for the parity mode: mouse clicks and keys enter Qt where the
// window system's input enters it (the entry that Qt's own test library uses), so that Qt
// finds the widget under the pointer or with the focus, applies modality, popups, focus
// and mouse grabs, and the widgets' own handlers and signals answer them. Each call has
// been handled when it returns.
#include <QPoint>
#include <QString>
#include <Qt>

class QLineEdit;
class QWidget;

namespace corvane {

// A press and release of the mouse button at the point of the widget.
void ClickAt(QWidget& widget, QPoint point, Qt::MouseButton button = Qt::LeftButton);
// A click in the middle of the widget.
void ClickMiddle(QWidget& widget);
// A key pressed and released in the window of the widget (to its focus, or to the popup
// that is open), with its text.
void PressKey(QWidget& widget, Qt::Key key, const QString& text = {},
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Each character of the text as the key that gives it.
void TypeKeys(QWidget& widget, const QString& text);
// The field's whole text selected and the text typed over it; an empty text is a Backspace
// over it. A list of completions that opens meanwhile is closed with Esc, as a user closes
// it to go on.
void TypeOver(QLineEdit& field, const QString& text);

}  // namespace corvane
