/*
 * Shows a message box through the base class and, while that call is still blocking, answers it
 * from the console input by clicking one of its own buttons. AnswerModal runs the first lambda
 * once the box is open; it puts the buttons in visual order, copies what the box shows into a
 * ShownMessageBox and turns the answer into a click. The click ends the base call, which yields
 * the result code. The transcript line is written last, since it needs both the view read while
 * the box was open and the code known after it closed.
 */
#include "platform/qt/qt_parity_application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "platform/qt/qt_boxes.h"
#include "platform/qt/qt_modal_watch.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_user_input.h"
#include "platform/scripted/scripted_answers.h"

namespace corvane {
namespace {

int IconFlag(QMessageBox::Icon icon) {
    switch (icon) {
        case QMessageBox::Critical:
            return 16;
        case QMessageBox::Question:
            return 32;
        case QMessageBox::Warning:
            return 48;
        case QMessageBox::Information:
            return 64;
        default:
            return 0;
    }
}

// The box's visible buttons from left to right, top to bottom.
std::vector<QAbstractButton*> ButtonsInPlace(QMessageBox& box) {
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* button : box.buttons()) {
        if (button->isVisibleTo(&box)) buttons.push_back(button);
    }
    // Positions are taken in the box's coordinates so that buttons with different parents compare
    // alike. The pair compares y first: buttons at x 200 and x 100 in a row at y 80 sort as (80,
    // 100), then (80, 200).
    const auto place = [&](QAbstractButton* button) {
        const QPoint at = button->mapTo(&box, QPoint(0, 0));
        return std::pair{at.y(), at.x()};
    };
    std::stable_sort(buttons.begin(), buttons.end(),
                     [&](QAbstractButton* a, QAbstractButton* b) { return place(a) < place(b); });
    return buttons;
}

// The button drawn as the default one.
int DefaultCode(QMessageBox& box) {
    for (QAbstractButton* button : box.buttons()) {
        const auto* push = qobject_cast<QPushButton*>(button);
        if (push != nullptr && push->isDefault()) return MessageBoxButtonCode(*push);
    }
    // No push button is the default, so no button's code is reported.
    return 0;
}

// The codes are listed in the order of the buttons passed in, and ShowMessageBox relies on that to
// get from a code back to its button.
ShownMessageBox ReadMessageBox(QMessageBox& box, const std::vector<QAbstractButton*>& buttons,
                               const std::string& caption, const std::string& text) {
    ShownMessageBox shown{true,
                          ShownText(box.windowTitle(), caption),
                          ShownBoxText(box.text(), text),
                          {},
                          DefaultCode(box),
                          IconFlag(box.icon())};
    for (QAbstractButton* button : buttons)
        shown.buttons.push_back(MessageBoxButtonCode(*button));
    return shown;
}

}  // namespace

QtParityApplication::QtParityApplication(const std::string& programName, const std::string& title,
                                         ConsoleInput& input)
    : QtApplication(programName, title), input_(input) {
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

int QtParityApplication::ShowMessageBox(const std::string& caption, const std::string& text,
                                        int flags) {
    Ensure();
    ShownMessageBox shown;
    int code = 0;
    AnswerModal(
        ModalKind::Box,
        [&](QWidget& widget) {
            auto* box = qobject_cast<QMessageBox*>(&widget);
            if (box == nullptr) return;
            const std::vector<QAbstractButton*> buttons = ButtonsInPlace(*box);
            shown = ReadMessageBox(*box, buttons, caption, text);
            const int answer = AnswerMessageBox(input_, *this, shown.buttons, shown.defaultButton);
            // The position of the code is also the position of the button: with codes {6, 7} and
            // the answer 7, the click goes to buttons[1]. Both lists must therefore keep the same
            // order and length.
            const auto chosen = std::find(shown.buttons.begin(), shown.buttons.end(), answer);
            // An answer that matches no button still has to end the box, or the base call would go
            // on waiting.
            if (chosen == shown.buttons.end()) return box->reject();
            ClickMiddle(*buttons[static_cast<std::size_t>(chosen - shown.buttons.begin())]);
        },
        [&] { code = QtApplication::ShowMessageBox(caption, text, flags); }, *this);
    WriteShownMessageBoxLine(shown, flags, caption, text, code, *this);
    return code;
}

}  // namespace corvane
