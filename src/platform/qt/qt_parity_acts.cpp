// The parity mode's user: clicks and keys that reach the widgets as a user's would come, so
// that the widgets' own signals raise the events.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSystemTrayIcon>
#include <cstdlib>

#include "platform/posix/file_names.h"
#include "platform/posix/file_uri.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_parity_dialog.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_user_input.h"

namespace corvane {
namespace {

constexpr int kMaxClicksToState = 2;  // unchecked, checked, greyed: two clicks reach any one
constexpr int kFaceGrid = 4;          // the pixels between the points looked at on the face

Qt::MouseButton QtButton(MouseButton button) {
    switch (button) {
        case MouseButton::Right:
            return Qt::RightButton;
        case MouseButton::Middle:
            return Qt::MiddleButton;
        case MouseButton::Left:
            break;
    }
    return Qt::LeftButton;
}

// A named act reaches the control it names, as a zorer.exe act goes to the control's own
// window: while it lasts the control lies on top of those that overlap it, and then goes
// back to its place in the stacking order. A click at a point of a picture goes to what
// lies on top there.
class OnTopForAct {
public:
    explicit OnTopForAct(QWidget& widget) : widget_(&widget) {
        const QObjectList& siblings = widget.parentWidget()->children();
        for (qsizetype at = siblings.indexOf(&widget) + 1; at < siblings.size(); ++at) {
            if (auto* sibling = qobject_cast<QWidget*>(siblings[at])) {
                above_ = sibling;
                break;
            }
        }
        widget.raise();
    }
    ~OnTopForAct() {
        if (widget_ == nullptr) return;
        if (above_ != nullptr) widget_->stackUnder(above_);
    }
    OnTopForAct(const OnTopForAct&) = delete;
    OnTopForAct& operator=(const OnTopForAct&) = delete;

private:
    QPointer<QWidget> widget_;
    QPointer<QWidget> above_;
};

// A click on the box or circle of a check box or option button, where a user clicks it.
void ClickIndicator(QAbstractButton& button, QStyle::SubElement indicator) {
    QStyleOptionButton option;
    option.initFrom(&button);
    ClickAt(button, button.style()->subElementRect(indicator, &option, &button).center());
}

// The item of a list, scrolled into view first, is clicked in its middle.
void ClickListItem(QListWidget& list, int index) {
    QListWidgetItem* item = list.item(index);
    if (item == nullptr) return;
    list.scrollToItem(item);
    ClickAt(*list.viewport(), list.visualItemRect(item).center());
}

// The user steps to the item with the arrow keys, each step a new selection.
void StepToItem(QComboBox& combo, int index) {
    const int current = combo.currentIndex();
    const Qt::Key key = index > current ? Qt::Key_Down : Qt::Key_Up;
    for (int steps = std::abs(index - current); steps > 0; --steps)
        PressKey(combo, key);
}

}  // namespace

void QtParityDialog::Settle() {
    Application().ProcessAllMessages();
}

void QtParityDialog::LetUserAct(bool endless) {
    QtDialog::LetUserAct(endless);
    Settle();
    user_.LetUserAct(endless);
}

void QtParityDialog::UserFocus(int id) {
    Focus(id);
    Settle();
}

void QtParityDialog::UserPress(int id) {
    QWidget& button = *Find(id)->Widget();
    const OnTopForAct onTop(button);
    ClickMiddle(button);
    Settle();
}

void QtParityDialog::UserType(int id, const std::string& text) {
    QWidget& widget = *Find(id)->Widget();
    auto* field = qobject_cast<QLineEdit*>(&widget);
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) field = combo->lineEdit();
    if (field != nullptr) TypeOver(*field, FromScript(text));
    Settle();
}

bool QtParityDialog::UserCheck(int id, int state) {
    QtControl& control = *Find(id);
    auto& box = *qobject_cast<QCheckBox*>(control.Widget());
    const OnTopForAct onTop(box);
    for (int clicks = 0; clicks < kMaxClicksToState && control.State() != state; ++clicks) {
        ClickIndicator(box, QStyle::SE_CheckBoxIndicator);
        Settle();
    }
    return control.State() == state;
}

void QtParityDialog::UserChoose(int id, int index) {
    QWidget& widget = *Find(id)->Widget();
    const OnTopForAct onTop(widget);
    if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        const QList<QRadioButton*> options = group->findChildren<QRadioButton*>();
        ClickIndicator(*options[index], QStyle::SE_RadioButtonIndicator);
    } else if (auto* list = qobject_cast<QListWidget*>(&widget)) {
        ClickListItem(*list, index);
    } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        StepToItem(*combo, index);
    }
    Settle();
}

void QtParityDialog::UserClickPicture(int id, MouseButton button, int x, int y) {
    ClickAt(*Find(id)->Widget(), QPoint(x, y), QtButton(button));
    Settle();
}

QPoint QtParityDialog::FacePoint() {
    QWidget& window = *Window();
    for (int y = 1; y < window.height(); y += kFaceGrid) {
        for (int x = 1; x < window.width(); x += kFaceGrid) {
            if (window.childAt(x, y) == nullptr) return {x, y};
        }
    }
    return {1, 1};
}

// A right click on the window's face opens the popup menu, in which ShowPopupMenu lets the
// user choose the item.
void QtParityDialog::UserChooseMenuItem(int index) {
    menuChoice_ = index;
    ClickAt(*Window(), FacePoint(), Qt::RightButton);
    menuChoice_.reset();
    Settle();
}

// The notification area reports a click on the icon as Qt's icon reports it: activated.
void QtParityDialog::UserClickIcon(int id) {
    emit Find(id)->TrayIcon()->activated(QSystemTrayIcon::Trigger);
    Settle();
}

// The close box and Alt+F4 ask the window to close through the window manager, which Qt
// hands to the window as a close event.
void QtParityDialog::UserClose() {
    Window()->close();
    Settle();
}

// The files as the file manager drops them: their addresses (text/uri-list) dragged onto the
// window's face and dropped there.
void QtParityDialog::UserDrop(const std::vector<std::string>& files) {
    QMimeData data;
    std::vector<std::string> names;
    for (const std::string& file : files)
        names.push_back(DiskName(file));
    const std::string list = UriListOfFiles(names);
    data.setData("text/uri-list", QByteArray(list.data(), static_cast<qsizetype>(list.size())));
    QWidget& window = *Window();
    const QPoint at = FacePoint();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    if (enter.isAccepted()) {
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &drop);
    }
    Settle();
}

}  // namespace corvane
