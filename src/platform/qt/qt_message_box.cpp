// The message box: the buttons, icon and default button of the Windows flags, over the
// desktop's own message box.
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "platform/message_box_buttons.h"
#include "platform/qt/qt_boxes.h"
#include "platform/qt/qt_text.h"

namespace corvane {
namespace {

// The property of each button that holds its code, as a Windows box's button holds its id.
constexpr char kButtonCode[] = "corvaneButtonCode";

// The room a caption bar needs besides its text: the window's icon and three buttons, each
// about as wide as the bar is high, and the margins between them.
constexpr int kCaptionBarItems = 5;

// A message box at least as wide as its caption needs, as a Windows box is: Qt's own box
// leaves room for one caption button only, and a narrow box would show its caption cut.
// The box takes the width of its row of buttons at least.
void LeaveRoomForCaption(QMessageBox& box) {
    auto* buttons = box.findChild<QDialogButtonBox*>();
    if (buttons == nullptr) return;
    const QFontMetrics caption(QApplication::font("QMdiSubWindowTitleBar"));
    const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int needed = caption.horizontalAdvance(box.windowTitle()) + kCaptionBarItems * bar;
    buttons->setMinimumWidth(std::max(buttons->minimumSizeHint().width(), needed));
}

QMessageBox::Icon IconOf(int flags) {
    switch (flags & 0xF0) {
        case 16:
            return QMessageBox::Critical;
        case 32:
            return QMessageBox::Question;
        case 48:
            return QMessageBox::Warning;
        case 64:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// The box's button for a button code: the desktop's own where it has one.
QAbstractButton* AddButton(QMessageBox& box, int code) {
    using namespace box_button;
    switch (code) {
        case kOk:
            return box.addButton(QMessageBox::Ok);
        case kCancel:
            return box.addButton(QMessageBox::Cancel);
        case kAbort:
            return box.addButton(QMessageBox::Abort);
        case kRetry:
            return box.addButton(QMessageBox::Retry);
        case kIgnore:
            return box.addButton(QMessageBox::Ignore);
        case kYes:
            return box.addButton(QMessageBox::Yes);
        case kNo:
            return box.addButton(QMessageBox::No);
        case kTryAgain:
            return box.addButton(QMessageBox::tr("&Try Again"), QMessageBox::AcceptRole);
        default:
            return box.addButton(QMessageBox::tr("&Continue"), QMessageBox::AcceptRole);
    }
}

}  // namespace

void FrameAsBox(QWidget& box, const QWidget* owner) {
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (owner != nullptr && owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        flags |= Qt::WindowStaysOnTopHint;
    box.setWindowFlags(flags);
}

int ShowMessageBox(QWidget* owner, const std::string& caption, const std::string& text, int flags) {
    QMessageBox box(IconOf(flags), FromScript(caption), BoxText(text), QMessageBox::NoButton,
                    owner);
    box.setTextFormat(Qt::PlainText);
    FrameAsBox(box, owner);
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    for (const int code : MessageBoxButtons(flags)) {
        QAbstractButton* button = AddButton(box, code);
        button->setProperty(kButtonCode, code);
        buttons.emplace_back(button, code);
    }
    const auto defaultIndex = static_cast<std::size_t>((flags >> 8) & 0xF);
    if (defaultIndex < buttons.size())
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons[defaultIndex].first));
    // Closing the box answers as Esc does: Cancel where there is one, OK when it is alone.
    for (const auto& [button, code] : buttons) {
        if (code == box_button::kCancel || buttons.size() == 1) box.setEscapeButton(button);
    }
    LeaveRoomForCaption(box);
    box.exec();
    for (const auto& [button, code] : buttons) {
        if (box.clickedButton() == button) return code;
    }
    return buttons.size() == 1 ? buttons.front().second : box_button::kCancel;
}

int MessageBoxButtonCode(const QAbstractButton& button) {
    return button.property(kButtonCode).toInt();
}

}  // namespace corvane
