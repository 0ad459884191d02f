// The controls the user chooses in: check boxes, option groups, list boxes and combo boxes.
// Changes the script makes are never reported back: signals are blocked while it makes them.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <vector>

#include "base/text.h"
#include "platform/qt/qt_control.h"
#include "platform/qt/qt_text.h"

namespace corvane {
namespace {

constexpr int kOptionIndent = 4;  // from the frame's inside
constexpr int kOptionHeight = 18;
constexpr int kOpenedListRows = 8;
constexpr int kCaptionIndent = 8;      // the caption's place on the frame line
constexpr int kCaptionGap = 2;         // the frame line stops this far from the caption's text
constexpr int kComboFieldBorders = 8;  // a closed combo box's field around its line of text

// A frame with its caption on the frame's top line, as a Windows group box draws it: the
// line runs through the middle of the caption's line of text and stops on both sides of
// the caption.
class FramedGroup : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        // An etched line: a dark one with a light one below and to the right of it.
        const QRect frame = rect().adjusted(0, metrics.height() / 2, -1, -1);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(frame.adjusted(1, 1, 0, 0));
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        if (title().isEmpty()) return;
        const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        const QRect text(kCaptionIndent, 0, metrics.size(flags, title()).width() + 2 * kCaptionGap,
                         metrics.height());
        painter.fillRect(text, palette().brush(QPalette::Window));
        style()->drawItemText(&painter, text, flags, palette(), isEnabled(), title(),
                              QPalette::WindowText);
    }
};

// A click swaps checked and unchecked; a greyed box becomes checked.
class TwoWayCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

class CheckBox : public QtControl {
public:
    CheckBox(const ControlContext& context, const ControlSpec& spec)
        : box_(new TwoWayCheckBox(FromScript(spec.text), context.window)) {
        box_->setTristate(true);
        ApplyLook(box_, spec.look);
        Place(box_, spec);
        SetState(spec.state);
        QObject::connect(box_, &QCheckBox::clicked,
                         [context] { context.events->ControlClicked(context.id); });
    }
    QWidget* Widget() override { return box_; }
    void SetText(const std::string& text) override { box_->setText(FromScript(text)); }
    std::string Text() override { return ToScript(box_->text()); }
    // 0 unchecked, 2 greyed; any other state shows checked.
    void SetState(int state) override {
        const QSignalBlocker quiet(box_);
        box_->setCheckState(state == 0   ? Qt::Unchecked
                            : state == 2 ? Qt::PartiallyChecked
                                         : Qt::Checked);
    }
    int State() override {
        switch (box_->checkState()) {
            case Qt::Unchecked:
                return 0;
            case Qt::PartiallyChecked:
                return 2;
            default:
                return 1;
        }
    }

private:
    TwoWayCheckBox* box_;
};

// RADIO: a framed group of option buttons, one selected or none.
class OptionGroup : public QtControl {
public:
    OptionGroup(const ControlContext& context, const ControlSpec& spec)
        : group_(new FramedGroup(FromScript(spec.frameCaption), context.window)) {
        ApplyLook(group_, spec.look);
        Place(group_, spec);
        // The options share the frame's inside below its caption evenly, one row each, as
        // the options of a Windows radio group do; each is at most a line high.
        const QRect inside = group_->contentsRect();
        const int rows = std::max(static_cast<int>(spec.options.size()), 1);
        const int pitch = std::max(inside.height() / rows, 1);
        for (std::size_t i = 0; i < spec.options.size(); ++i) {
            auto* option = new QRadioButton(FromScript(spec.options[i]), group_);
            option->setGeometry(
                inside.left() + kOptionIndent, inside.top() + pitch * static_cast<int>(i),
                std::max(inside.width() - 2 * kOptionIndent, 0), std::min(pitch, kOptionHeight));
            const int index = static_cast<int>(i);
            QObject::connect(option, &QRadioButton::clicked, [this, context, index] {
                const bool changed = index != selected_;
                SetState(index);
                if (changed) context.events->ControlClicked(context.id);
            });
            options_.push_back(option);
        }
        SetState(spec.state);
    }
    QWidget* Widget() override { return group_; }
    // The options are one exclusive group, as the radio buttons they are (a screen reader
    // reads them so); only while no option is to be selected does each one let go.
    void SetState(int index) override {
        selected_ = index;
        for (std::size_t i = 0; i < options_.size(); ++i) {
            const QSignalBlocker quiet(options_[i]);
            const bool chosen = static_cast<int>(i) == index;
            options_[i]->setAutoExclusive(chosen);
            options_[i]->setChecked(chosen);
            options_[i]->setAutoExclusive(true);
        }
    }
    int State() override { return selected_; }
    void Focus() override {
        if (options_.empty() || !group_->isVisible() || !group_->isEnabled()) return;
        const std::size_t target = selected_ >= 0 ? static_cast<std::size_t>(selected_) : 0;
        options_[target]->setFocus(Qt::OtherFocusReason);
    }

private:
    QGroupBox* group_;
    std::vector<QRadioButton*> options_;
    int selected_ = -1;
};

// Where a sorted box puts a new item: after the items that sort before it or equal it, in
// the order of sorted script lists (the bytes, the ASCII letters without regard to case),
// as the Windows boxes sort.
template <typename TextAt>
int SortedPosition(int count, TextAt textAt, const std::string& text) {
    const TextLessIgnoringCase less;
    int position = 0;
    while (position < count && !less(text, textAt(position)))
        ++position;
    return position;
}

class ListBox : public QtControl, public NativeItems {
public:
    ListBox(const ControlContext& context, const ControlSpec& spec)
        : list_(new QListWidget(context.window)), sorted_(spec.sorted) {
        ApplyLook(list_, spec.look);
        Place(list_, spec);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        // A new selection is the click, as a Windows list box reports it. The current row
        // alone is no choice: the list makes its first row current when it takes the
        // focus, with nothing selected.
        QObject::connect(list_, &QListWidget::itemSelectionChanged,
                         [context] { context.events->ControlClicked(context.id); });
    }
    QWidget* Widget() override { return list_; }
    NativeItems* Items() override { return this; }
    std::string Text() override { return Selected() >= 0 ? ItemText(Selected()) : std::string(); }

    int Count() override { return list_->count(); }
    std::string ItemText(int index) override {
        const QListWidgetItem* item = list_->item(index);
        return item != nullptr ? ToScript(item->text()) : std::string();
    }
    void SetItemText(int index, const std::string& text) override {
        if (QListWidgetItem* item = list_->item(index)) item->setText(FromScript(text));
    }
    int Add(const std::string& text) override {
        const int position = sorted_ ? SortedPosition(
                                           Count(), [this](int at) { return ItemText(at); }, text)
                                     : Count();
        const QSignalBlocker quiet(list_);
        list_->insertItem(position, FromScript(text));
        return position;
    }
    void Insert(int index, const std::string& text) override {
        const QSignalBlocker quiet(list_);
        list_->insertItem(index, FromScript(text));
    }
    // The selected item taken away leaves no item selected, as in a Windows list box.
    void Delete(int index) override {
        const bool selected = index == Selected();
        {
            const QSignalBlocker quiet(list_);
            delete list_->takeItem(index);
        }
        if (selected) Select(-1);
    }
    void Clear() override {
        const QSignalBlocker quiet(list_);
        list_->clear();
    }
    int Selected() override {
        const QList<QListWidgetItem*> selected = list_->selectedItems();
        return selected.isEmpty() ? -1 : list_->row(selected.front());
    }
    void Select(int index) override {
        const QSignalBlocker quiet(list_);
        if (index < 0 || index >= Count()) {
            list_->setCurrentRow(-1);
            list_->clearSelection();
        } else {
            list_->setCurrentRow(index);
        }
    }

private:
    QListWidget* list_;
    bool sorted_;
};

// COMBO: an edit with a list that drops down, or with LIST a drop-down list whose text is
// one of its items.
class ComboBox : public QtControl, public NativeItems {
public:
    ComboBox(const ControlContext& context, const ControlSpec& spec)
        : combo_(new QComboBox(context.window)), sorted_(spec.sorted) {
        combo_->setEditable(!spec.dropDownList);
        combo_->setInsertPolicy(QComboBox::NoInsert);
        if (combo_->isEditable()) KeepTypedText();
        combo_->setMaxVisibleItems(kOpenedListRows);
        ApplyLook(combo_, spec.look);
        // Closed, the box is as high as its font makes its field, whatever height it is
        // given, as a Windows combo box is.
        ControlSpec place = spec;
        place.height = QFontMetrics(combo_->font()).height() + kComboFieldBorders;
        Place(combo_, place);
        SetText(spec.text);
        QObject::connect(combo_, &QComboBox::activated,
                         [context] { context.events->ControlClicked(context.id); });
        ReportLeaving(combo_, context);
    }
    QWidget* Widget() override { return combo_; }
    NativeItems* Items() override { return this; }
    void SetText(const std::string& text) override {
        const QSignalBlocker quiet(combo_);
        if (combo_->isEditable()) {
            combo_->setEditText(FromScript(text));
        } else {
            // The item with the text in any case; none for an empty text.
            const int item =
                text.empty() ? -1 : combo_->findText(FromScript(text), Qt::MatchFixedString);
            combo_->setCurrentIndex(item);
        }
    }
    std::string Text() override { return ToScript(combo_->currentText()); }

    int Count() override { return combo_->count(); }
    std::string ItemText(int index) override { return ToScript(combo_->itemText(index)); }
    void SetItemText(int index, const std::string& text) override {
        const QSignalBlocker quiet(combo_);
        combo_->setItemText(index, FromScript(text));
    }
    int Add(const std::string& text) override {
        const int position = sorted_ ? SortedPosition(
                                           Count(), [this](int at) { return ItemText(at); }, text)
                                     : Count();
        Keeping([&] { combo_->insertItem(position, FromScript(text)); });
        return position;
    }
    void Insert(int index, const std::string& text) override {
        Keeping([&] { combo_->insertItem(index, FromScript(text)); });
    }
    // The selected item taken away leaves no item selected, as in a Windows combo box.
    void Delete(int index) override {
        const bool selected = index == Selected();
        Keeping([&] {
            combo_->removeItem(index);
            if (selected) combo_->setCurrentIndex(-1);
        });
    }
    void Clear() override {
        Keeping([&] { combo_->clear(); });
    }
    int Selected() override { return combo_->currentIndex(); }
    void Select(int index) override {
        const QSignalBlocker quiet(combo_);
        combo_->setCurrentIndex(index >= 0 && index < Count() ? index : -1);
    }

private:
    // What the user types stays as typed, as in a Windows combo box: no item completes it,
    // no item is chosen for it when the focus leaves, and the item that was selected is no
    // longer.
    void KeepTypedText() {
        combo_->setCompleter(nullptr);
        QObject::disconnect(combo_->lineEdit(), &QLineEdit::editingFinished, combo_, nullptr);
        QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, [this] {
            if (combo_->currentIndex() < 0) return;
            QLineEdit& field = *combo_->lineEdit();
            const int cursor = field.cursorPosition();
            Keeping([&] { combo_->setCurrentIndex(-1); });
            field.setCursorPosition(cursor);
        });
    }

    // Changes the items without reporting and without touching what the edit shows: a
    // Windows combo box keeps its text while its list changes.
    template <typename Change>
    void Keeping(Change change) {
        const QSignalBlocker quiet(combo_);
        const QString text = combo_->currentText();
        const bool editable = combo_->isEditable();
        const bool selectedNothing = combo_->currentIndex() < 0;
        change();
        if (selectedNothing) combo_->setCurrentIndex(-1);
        if (editable) combo_->setEditText(text);
    }

    QComboBox* combo_;
    bool sorted_;
};

}  // namespace

std::unique_ptr<QtControl> MakeCheckBox(const ControlContext& context, const ControlSpec& spec) {
    return std::make_unique<CheckBox>(context, spec);
}

std::unique_ptr<QtControl> MakeOptionGroup(const ControlContext& context, const ControlSpec& spec) {
    return std::make_unique<OptionGroup>(context, spec);
}

std::unique_ptr<QtControl> MakeListBox(const ControlContext& context, const ControlSpec& spec) {
    return std::make_unique<ListBox>(context, spec);
}

std::unique_ptr<QtControl> MakeComboBox(const ControlContext& context, const ControlSpec& spec) {
    return std::make_unique<ComboBox>(context, spec);
}

}  // namespace corvane
