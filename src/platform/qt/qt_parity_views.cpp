// The parity mode reads the dialog back from the real window and widgets: what they show,
// where they are, their state and their styles.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSystemTrayIcon>

#include "platform/qt/qt_application.h"
#include "platform/qt/qt_modal_watch.h"
#include "platform/qt/qt_parity_dialog.h"
#include "platform/qt/qt_text.h"

namespace corvane {
namespace {

// focusWidget is the widget in the window that has, or would regain, the keyboard focus, so this
// can hold while the window itself is inactive. Focus on a descendant counts too: a group box
// holds it when one of its option buttons does.
bool HoldsFocus(const QWidget& window, const QWidget& control) {
    const QWidget* focus = window.focusWidget();
    return focus != nullptr && (focus == &control || control.isAncestorOf(focus));
}

std::vector<std::string> ItemsOf(const QListWidget& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.count(); ++i)
        items.push_back(ToScript(list.item(i)->text()));
    return items;
}

std::vector<std::string> ItemsOf(const QComboBox& combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo.count(); ++i)
        items.push_back(ToScript(combo.itemText(i)));
    return items;
}

// Reads the selection rather than the current row, which can exist with nothing selected. With no
// selection the result is -1; with several items, the first that Qt returns.
int SelectedRow(const QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.front());
}

// What a control shows and holds, read from its widget.
void ReadWidget(QWidget& widget, ControlView& view) {
    ControlSpec& spec = view.spec;
    // Push buttons, check boxes and option buttons all derive from QAbstractButton and end here
    // with their caption. A widget that matches no branch leaves the view as it came in.
    if (const auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        view.value = ToScript(button->text());
    } else if (const auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        view.value = ToScript(edit->text());
        spec.password = edit->echoMode() == QLineEdit::Password;
    } else if (const auto* label = qobject_cast<QLabel*>(&widget)) {
        view.value = ToScript(label->text());
        spec.transparent = label->testAttribute(Qt::WA_TranslucentBackground);
    } else if (const auto* group = qobject_cast<QGroupBox*>(&widget)) {
        view.value = ToScript(group->title());
        // UserChoose picks its button from the same findChildren call, so position i here is the
        // index that clicks this option there. With none checked, selected keeps its initial
        // value.
        const QList<QRadioButton*> options = group->findChildren<QRadioButton*>();
        for (qsizetype i = 0; i < options.size(); ++i) {
            view.entries.push_back(ToScript(options[i]->text()));
            if (options[i]->isChecked()) view.selected = static_cast<int>(i);
        }
    } else if (const auto* list = qobject_cast<QListWidget*>(&widget)) {
        view.entries = ItemsOf(*list);
        view.selected = SelectedRow(*list);
    } else if (const auto* combo = qobject_cast<QComboBox*>(&widget)) {
        view.value = ToScript(combo->currentText());
        spec.dropDownList = !combo->isEditable();
        view.entries = ItemsOf(*combo);
        // Qt gives -1 when no item is current, as in an empty list.
        view.selected = combo->currentIndex();
    }
}

}  // namespace

void QtParityDialog::AddControl(int id, const ControlSpec& spec) {
    QtDialog::AddControl(id, spec);
    // Adding an id again replaces its record. ViewControl starts from this copy, so properties it
    // cannot read from a widget are reported as they were asked for.
    specs_[id] = spec;
}

// The user acts on the window once it shows and the window system has made it the active
// window, as a user clicks into a window that has opened.
void QtParityDialog::ShowWindow(const WindowSpec& spec) {
    QtDialog::ShowWindow(spec);
    // Set before the wait below, which runs an event loop for up to 5000 milliseconds: whatever
    // runs in it already finds IsShown true.
    shown_ = true;
    ActivateWindow(*Window());
}

void QtParityDialog::DestroyWindow() {
    shown_ = false;
    // The records go together with the controls: ViewControl dereferences Find for each recorded
    // id, so no id may stay listed after its control is gone.
    specs_.clear();
    pictures_.clear();
    QtDialog::DestroyWindow();
}

bool QtParityDialog::LoadPicture(int id, const std::string& path) {
    const bool loaded = QtDialog::LoadPicture(id, path);
    // A failed load still leaves an entry, with an empty path. ViewControl goes by the entry's
    // presence, so it then reports an empty value and not the widget's text.
    pictures_[id] = loaded ? path : std::string();
    return loaded;
}

// The window's outer size is its client area with the caption and the frame around it, as
// it was made.
WindowView QtParityDialog::ViewWindow() {
    const DialogWindow& window = *Window();
    WindowView view;
    WindowSpec& spec = view.window;
    spec.caption = ToScript(window.windowTitle());
    spec.left = window.x();
    spec.top = window.y();
    spec.width = window.width() + 2 * FrameWidth();
    // Must be read before the height, whose caption part depends on it.
    spec.smallCaption = window.windowType() == Qt::Tool;
    spec.height = window.height() + CaptionHeightOf(spec.smallCaption) + 2 * FrameWidth();
    // The division drops the remainder, so the match is exact to the pixel: on a screen 1025 wide,
    // a window 306 wide counts as centred only at left 359, from 719 / 2.
    spec.centred = spec.left == (ScreenWidth() - spec.width) / 2 &&
                   spec.top == (ScreenHeight() - spec.height) / 2;
    if (window.isMinimized()) spec.state = WindowState::Minimized;
    if (window.isMaximized()) spec.state = WindowState::Maximized;
    const Qt::WindowFlags flags = window.windowFlags();
    spec.noSystemMenu = !flags.testFlag(Qt::WindowSystemMenuHint);
    spec.noMinimize = !flags.testFlag(Qt::WindowMinimizeButtonHint);
    spec.onTop = flags.testFlag(Qt::WindowStaysOnTopHint);
    spec.acceptDrops = window.acceptDrops();
    // Only a cursor set on the window itself counts; an application-wide override cursor does not
    // show here.
    view.waitCursor =
        window.testAttribute(Qt::WA_SetCursor) && window.cursor().shape() == Qt::WaitCursor;
    return view;
}

std::vector<int> QtParityDialog::ViewControlIds() {
    std::vector<int> ids;
    // The map yields the ids in ascending order, whatever order the controls were added in.
    for (const auto& [id, spec] : specs_)
        ids.push_back(id);
    return ids;
}

ControlView QtParityDialog::ViewControl(int id) {
    ControlView view;
    // The id must be one that AddControl recorded: at throws std::out_of_range for others. The
    // live values read below then overwrite their part of the copy.
    view.spec = specs_.at(id);
    QtControl& control = *Find(id);
    view.visible = control.Shown();
    // An icon in the notification area is read through its tool tip and visibility alone, and
    // returns before the widget is dereferenced.
    if (QSystemTrayIcon* icon = control.TrayIcon()) {
        view.value = ToScript(icon->toolTip());
        view.iconActive = icon->isVisible();
        return view;
    }
    QWidget& widget = *control.Widget();
    // Relative to the parent widget, not to the screen.
    const QRect place = widget.geometry();
    view.spec.left = place.x();
    view.spec.top = place.y();
    view.spec.width = place.width();
    view.spec.height = place.height();
    view.enabled = widget.isEnabled();
    view.focused = HoldsFocus(*Window(), widget);
    const auto picture = pictures_.find(id);
    if (picture != pictures_.end()) {
        view.value = picture->second;
        return view;
    }
    // Has to run before the state is read: for kinds that show their state as value, the number
    // replaces the caption stored here.
    ReadWidget(widget, view);
    // The kinds whose views show their state read it from the control.
    if (KindShows(view.spec.kind, kShowsStateAsValue)) view.value = std::to_string(control.State());
    if (KindShows(view.spec.kind, kShowsStateWord)) view.state = control.State();
    return view;
}

std::optional<std::vector<std::string>> QtParityDialog::ViewMenu() {
    const QMenu* menu = ActiveMenu();
    // No menu gives nullopt, while a menu without entries gives an empty list, so callers can tell
    // the two apart.
    if (menu == nullptr) return std::nullopt;
    std::vector<std::string> captions;
    for (const QAction* action : menu->actions())
        captions.push_back(ToScript(action->text()));
    return captions;
}

}  // namespace corvane
