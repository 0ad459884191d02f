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

// A message box as it showed.
struct ShownBox {
    bool shown = false;
    std::string caption, text;
    std::vector<QAbstractButton*> buttons;  // from left to right
    std::vector<int> codes;                 // their codes
    int defaultButton = 0;
    int icon = 0;
};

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
    return 0;
}

ShownBox ReadMessageBox(QMessageBox& box, const std::string& caption, const std::string& text) {
    ShownBox shown;
    shown.shown = true;
    shown.caption = ShownText(box.windowTitle(), caption);
    shown.text = ShownBoxText(box.text(), text);
    shown.buttons = ButtonsInPlace(box);
    for (QAbstractButton* button : shown.buttons)
        shown.codes.push_back(MessageBoxButtonCode(*button));
    shown.defaultButton = DefaultCode(box);
    shown.icon = IconFlag(box.icon());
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
    ShownBox shown;
    int code = 0;
    AnswerModal(
        ModalKind::Box,
        [&](QWidget& widget) {
            auto* box = qobject_cast<QMessageBox*>(&widget);
            if (box == nullptr) return;
            shown = ReadMessageBox(*box, caption, text);
            const int answer = AnswerMessageBox(input_, *this, shown.codes, shown.defaultButton);
            const auto chosen = std::find(shown.codes.begin(), shown.codes.end(), answer);
            if (chosen == shown.codes.end()) return box->reject();
            ClickMiddle(*shown.buttons[static_cast<std::size_t>(chosen - shown.codes.begin())]);
        },
        [&] { code = QtApplication::ShowMessageBox(caption, text, flags); }, *this);
    if (!shown.shown) {
        ReportDiagnostic("the message box did not show");
        WriteMessageBoxLine(flags, caption, text, code);
        return code;
    }
    WriteMessageBoxLine(ShownMessageBoxFlags(shown.codes, shown.defaultButton, shown.icon, flags),
                        shown.caption, shown.text, code);
    return code;
}

}  // namespace corvane
