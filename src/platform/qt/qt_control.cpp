#include "platform/qt/qt_control.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QWidget>
#include <array>

#include "platform/qt/qt_text.h"

namespace corvane {
namespace {

constexpr std::array<KindMaker<ControlMaker>, 11> kMakers{{
    {ControlKind::Bitmap, MakePicture},
    {ControlKind::Text, MakeLabel},
    {ControlKind::Status, MakeStatusLine},
    {ControlKind::Progress, MakeProgressBar},
    {ControlKind::Button, MakeButton},
    {ControlKind::TaskIcon, MakeTaskIcon},
    {ControlKind::Edit, MakeEdit},
    {ControlKind::Check, MakeCheckBox},
    {ControlKind::Radio, MakeOptionGroup},
    {ControlKind::List, MakeListBox},
    {ControlKind::Combo, MakeComboBox},
}};
static_assert(MakesEachKindOnce(kMakers));

// The dialog's font: the desktop's family at the 8 points the dialog layouts are made for.
constexpr int kDialogPointSize = 8;
constexpr std::string_view kWindowsDialogFont = "MS Sans Serif";

// A STYLE colour: 00BBGGRR, or a system colour with the high bit set (the window's face).
QColor ColourOf(std::uint32_t colour, const QColor& face) {
    if ((colour & 0x80000000u) != 0) return face;
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

class LeavingFilter : public QObject {
public:
    LeavingFilter(QObject* parent, ControlContext context) : QObject(parent), context_(context) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut && LeftForControl(*static_cast<QFocusEvent*>(event)))
            context_.events->ControlLeft(context_.id);
        return QObject::eventFilter(watched, event);
    }

private:
    // The focus went to another control of the window, not to the window itself, a box, a
    // menu or another program: the new focus is already set while the old one hears of its
    // loss.
    bool LeftForControl(const QFocusEvent& event) const {
        if (event.reason() == Qt::ActiveWindowFocusReason || event.reason() == Qt::PopupFocusReason)
            return false;
        const QWidget* focus = QApplication::focusWidget();
        return focus != nullptr && focus != context_.window && focus->window() == context_.window;
    }

    ControlContext context_;
};

}  // namespace

std::unique_ptr<QtControl> MakeControl(const ControlContext& context, const ControlSpec& spec) {
    return MakerOf(kMakers, spec.kind)(context, spec);
}

namespace {

// A control that is hidden or disabled loses the focus to no other control, as in a Windows
// dialog: the window keeps it (also when it is activated again), and no exit event is
// raised. Qt would hand it on to the next control.
void LoseFocus(QWidget& widget) {
    QWidget* window = widget.window();
    const QWidget* focus = window->focusWidget();
    if (focus != nullptr && (focus == &widget || widget.isAncestorOf(focus)))
        window->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void QtControl::SetVisible(bool visible) {
    QWidget* widget = Widget();
    if (widget == nullptr) return;
    if (!visible) LoseFocus(*widget);
    widget->setVisible(visible);
}

void QtControl::SetEnabled(bool enabled) {
    QWidget* widget = Widget();
    if (widget == nullptr) return;
    if (!enabled) LoseFocus(*widget);
    widget->setEnabled(enabled);
}

bool QtControl::Shown() {
    QWidget* widget = Widget();
    return widget != nullptr && !widget->isHidden();
}

void QtControl::Focus() {
    QWidget* widget = Widget();
    if (widget != nullptr && widget->isVisible() && widget->isEnabled())
        widget->setFocus(Qt::OtherFocusReason);
}

QFont LookFont(const ControlLook& look) {
    QFont font = QApplication::font();
    font.setPointSize(kDialogPointSize);
    if (look.styleName.empty()) return font;
    if (!look.font.empty() && look.font != kWindowsDialogFont)
        font.setFamilies({FromScript(look.font), font.family()});
    font.setPointSize(look.size);
    if (look.bold) font.setBold(true);
    if (look.italic) font.setItalic(true);
    return font;
}

void ApplyLook(QWidget* widget, const ControlLook& look) {
    widget->setFont(LookFont(look));
    if (!look.colours) return;
    QPalette palette = widget->palette();
    const QColor face = palette.color(QPalette::Window);
    const QColor background = ColourOf(look.background, face);
    const QColor foreground = ColourOf(look.foreground, face);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, background);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, foreground);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

ControlLook FontOnly(ControlLook look) {
    look.colours = false;
    return look;
}

void Place(QWidget* widget, const ControlSpec& spec) {
    widget->setGeometry(spec.left, spec.top, spec.width, spec.height);
}

void ReportLeaving(QWidget* widget, const ControlContext& context) {
    widget->installEventFilter(new LeavingFilter(widget, context));
}

}  // namespace corvane
