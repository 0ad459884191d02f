// The controls that hold one text or number: buttons, edits, labels, the status line and
// the progress bar.
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "platform/qt/qt_control.h"
#include "platform/qt/qt_text.h"

namespace corvane {
namespace {

constexpr int kLabelPadding = 4;
constexpr int kWrappingHeight = 30;
constexpr int kStatusBevel = 2;

class Button : public QtControl {
public:
    Button(const ControlContext& context, const ControlSpec& spec)
        : button_(new QPushButton(FromScript(spec.text), context.window)) {
        ApplyLook(button_, FontOnly(spec.look));
        Place(button_, spec);
        // The first button is the default one: Enter presses it.
        button_->setDefault(spec.defaultButton);
        button_->setAutoDefault(true);
        QObject::connect(button_, &QPushButton::clicked,
                         [context] { context.events->ButtonPressed(context.id); });
    }
    QWidget* Widget() override { return button_; }
    void SetText(const std::string& text) override { button_->setText(FromScript(text)); }
    std::string Text() override { return ToScript(button_->text()); }

private:
    QPushButton* button_;
};

class Edit : public QtControl {
public:
    Edit(const ControlContext& context, const ControlSpec& spec)
        : edit_(new QLineEdit(FromScript(spec.text), context.window)) {
        ApplyLook(edit_, spec.look);
        Place(edit_, spec);
        if (spec.password) {
            edit_->setEchoMode(QLineEdit::Password);
            edit_->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
        }
        edit_->setCursorPosition(0);
        ReportLeaving(edit_, context);
    }
    QWidget* Widget() override { return edit_; }
    void SetText(const std::string& text) override { edit_->setText(FromScript(text)); }
    std::string Text() override { return ToScript(edit_->text()); }

private:
    QLineEdit* edit_;
};

Qt::Alignment AlignmentOf(const ControlLook& look) {
    if (!look.alignment || look.align == TextAlignment::Left) return Qt::AlignLeft;
    return look.align == TextAlignment::Right ? Qt::AlignRight : Qt::AlignHCenter;
}

// TEXT: a label as wide as its caption when it has no width; a left-aligned label lower
// than 30 stays on one line, any other wraps. A transparent one draws no background and
// shows what lies beneath it; any other covers it with the window's face. Clicks pass
// through a label to what lies beneath it, as through a Windows static text.
class Label : public QtControl {
public:
    Label(const ControlContext& context, const ControlSpec& spec)
        : label_(new QLabel(FromScript(spec.text), context.window)), sized_(spec.width == 0) {
        label_->setTextFormat(Qt::PlainText);
        ApplyLook(label_, spec.look);
        label_->setAutoFillBackground(!spec.transparent);
        if (spec.transparent) label_->setAttribute(Qt::WA_TranslucentBackground);
        label_->setAttribute(Qt::WA_TransparentForMouseEvents);
        const Qt::Alignment alignment = AlignmentOf(spec.look);
        label_->setAlignment(alignment | Qt::AlignTop);
        label_->setWordWrap(spec.height >= kWrappingHeight || alignment != Qt::AlignLeft);
        Place(label_, spec);
        if (sized_) SizeToCaption();
    }
    QWidget* Widget() override { return label_; }
    void SetText(const std::string& text) override { label_->setText(FromScript(text)); }
    std::string Text() override { return ToScript(label_->text()); }

private:
    void SizeToCaption() {
        const QFontMetrics metrics(label_->font());
        label_->resize(metrics.horizontalAdvance(label_->text()) + kLabelPadding, label_->height());
    }

    QLabel* label_;
    bool sized_;
};

// STATUS: along the window's bottom edge across its width (the dialog lays it out), with a
// lowered bevel two pixels wide and its caption on one line at the left.
class StatusLine : public QtControl {
public:
    StatusLine(const ControlContext& context, const ControlSpec& spec)
        : label_(new QLabel(FromScript(spec.text), context.window)) {
        label_->setTextFormat(Qt::PlainText);
        ApplyLook(label_, FontOnly(spec.look));
        label_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label_->setIndent(kStatusBevel);
    }
    QWidget* Widget() override { return label_; }
    void SetText(const std::string& text) override { label_->setText(FromScript(text)); }
    std::string Text() override { return ToScript(label_->text()); }
    bool IsStatusLine() const override { return true; }

private:
    QLabel* label_;
};

// PROGRESS: 0 to 100; a position outside shows empty or full.
class ProgressBar : public QtControl {
public:
    ProgressBar(const ControlContext& context, const ControlSpec& spec)
        : bar_(new QProgressBar(context.window)) {
        bar_->setRange(0, 100);
        bar_->setTextVisible(false);
        Place(bar_, spec);
        SetState(spec.state);
    }
    QWidget* Widget() override { return bar_; }
    void SetState(int position) override { bar_->setValue(std::clamp(position, 0, 100)); }
    int State() override { return bar_->value(); }

private:
    QProgressBar* bar_;
};

}  // namespace

std::unique_ptr<QtControl> MakeButton(const ControlContext& context, const ControlSpec& spec) {
    return std::make_unique<Button>(context, spec);
}

std::unique_ptr<QtControl> MakeEdit(const ControlContext& context, const ControlSpec& spec) {
    return std::make_unique<Edit>(context, spec);
}

std::unique_ptr<QtControl> MakeLabel(const ControlContext& context, const ControlSpec& spec) {
    return std::make_unique<Label>(context, spec);
}

std::unique_ptr<QtControl> MakeStatusLine(const ControlContext& context, const ControlSpec& spec) {
    return std::make_unique<StatusLine>(context, spec);
}

std::unique_ptr<QtControl> MakeProgressBar(const ControlContext& context, const ControlSpec& spec) {
    return std::make_unique<ProgressBar>(context, spec);
}

}  // namespace corvane
