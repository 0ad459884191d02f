// The parity mode's answers to the input box, the choosers and the popup menu: read from
// their widgets, answered through them by the console runtime's rules, and written to the
// transcript as they showed.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "platform/qt/qt_application.h"
#include "platform/qt/qt_modal_watch.h"
#include "platform/qt/qt_parity_dialog.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_user_input.h"
#include "platform/scripted/scripted_answers.h"

namespace corvane {
namespace {

// Qt's file dialog names the widgets a user reads and fills.
constexpr char kFileNameField[] = "fileNameEdit";
constexpr char kFileTypeList[] = "fileTypeCombo";

void TypeInto(QLineEdit& field, const std::string& text) {
    field.setFocus(Qt::OtherFocusReason);
    TypeOver(field, FromScript(text));
}

QPushButton* ButtonOf(QWidget& box, QDialogButtonBox::StandardButton which) {
    auto* buttons = box.findChild<QDialogButtonBox*>();
    return buttons != nullptr ? buttons->button(which) : nullptr;
}

// Clicks the box's button of that kind, when it has one.
void ClickButton(QWidget& box, QDialogButtonBox::StandardButton which) {
    if (QPushButton* button = ButtonOf(box, which)) ClickMiddle(*button);
}

// The descriptions of the file types that the box shows, in the bytes of those asked.
std::vector<std::string> FileTypes(QWidget& box, const std::vector<std::string>& askedParts) {
    const auto* types = box.findChild<QComboBox*>(QString::fromLatin1(kFileTypeList));
    std::vector<std::string> descriptions;
    for (int i = 0; types != nullptr && i < types->count(); ++i) {
        const auto asked = static_cast<std::size_t>(i) * 2;
        descriptions.push_back(ShownText(
            types->itemText(i), asked < askedParts.size() ? askedParts[asked] : std::string()));
    }
    return descriptions;
}

// The previous choice as the box shows it: the folder it opens in and the name in its field.
std::string ShownFileName(QFileDialog& box, const QLineEdit* field) {
    const QString name = field != nullptr ? field->text() : QString();
    if (name.isEmpty()) return {};
    return ToScriptPath(QDir::toNativeSeparators(box.directory().filePath(name)));
}

// The path as a user types it into a chooser: a name in the folder the chooser shows, or
// the full path of one elsewhere.
std::string PathFromFolder(QWidget& box, const std::string& path) {
    const auto* chooser = qobject_cast<QFileDialog*>(&box);
    if (chooser == nullptr) return path;
    const std::string folder = ToScriptPath(chooser->directory().absolutePath()) + "/";
    return path.starts_with(folder) ? path.substr(folder.size()) : path;
}

}  // namespace

// A chosen path is typed into the chooser's name field and Open clicked; a chooser that
// takes no such path keeps Open greyed: that is reported and the chooser cancelled.
void QtParityDialog::ChoosePath(QWidget& box, const std::optional<std::string>& path) {
    auto* field = box.findChild<QLineEdit*>(QString::fromLatin1(kFileNameField));
    if (path && field != nullptr) {
        const std::string fullPath = files_.FullPath(*path);
        field->setFocus(Qt::OtherFocusReason);
        TypeOver(*field, FromScriptPath(PathFromFolder(box, fullPath)));
        QPushButton* open = ButtonOf(box, QDialogButtonBox::Open);
        if (open != nullptr && open->isEnabled()) return ClickMiddle(*open);
        Application().ReportDiagnostic("the chooser \"" + ToScript(box.windowTitle()) +
                                       "\" takes no " + fullPath);
    }
    ClickButton(box, QDialogButtonBox::Cancel);
}

bool QtParityDialog::ShowPopupMenu(int menuId) {
    const std::optional<int> choice = menuChoice_;
    bool shown = false;
    AnswerModal(
        ModalKind::Popup,
        [&](QWidget& popup) {
            if (choice) {
                for (int i = 0; i <= *choice; ++i)
                    PressKey(popup, Qt::Key_Down);
                return PressKey(popup, Qt::Key_Return, QStringLiteral("\r"));
            }
            std::vector<std::string> captions;
            if (const auto* menu = qobject_cast<QMenu*>(&popup)) {
                for (const QAction* action : menu->actions())
                    captions.push_back(ToScript(action->text()));
            }
            WritePopupMenuLine(captions);
            PressKey(popup, Qt::Key_Escape, QStringLiteral("\x1b"));
        },
        [&] { shown = QtDialog::ShowPopupMenu(menuId); }, Application());
    return shown;
}

std::optional<std::string> QtParityDialog::InputBox(const std::string& caption,
                                                    const std::string& prompt,
                                                    const std::string& initial) {
    Application().Ensure();
    std::string shownCaption = caption, shownPrompt = prompt, shownInitial = initial;
    std::optional<std::string> result;
    AnswerModal(
        ModalKind::Box,
        [&](QWidget& box) {
            auto* field = box.findChild<QLineEdit*>();
            const auto* label = box.findChild<QLabel*>();
            shownCaption = ShownText(box.windowTitle(), caption);
            shownPrompt = label != nullptr ? ShownBoxText(label->text(), prompt) : std::string();
            shownInitial = field != nullptr ? ShownText(field->text(), initial) : std::string();
            const BoxAnswer answer = ReadBoxAnswer(input_);
            if (answer.kind == BoxAnswer::Kind::Enter && field != nullptr)
                TypeInto(*field, answer.text);
            ClickButton(box, answer.kind == BoxAnswer::Kind::Cancel ? QDialogButtonBox::Cancel
                                                                    : QDialogButtonBox::Ok);
        },
        [&] { result = QtDialog::InputBox(caption, prompt, initial); }, Application());
    WriteInputBoxLine(shownCaption, shownPrompt, shownInitial, result);
    return result;
}

std::optional<std::string> QtParityDialog::ChooseFile(const std::string& filter,
                                                      const std::string& title,
                                                      const std::string& initial) {
    std::string shownFilter = filter, shownTitle = title, shownInitial = initial;
    std::optional<std::string> result;
    AnswerModal(
        ModalKind::Box,
        [&](QWidget& box) {
            const auto* field = box.findChild<QLineEdit*>(QString::fromLatin1(kFileNameField));
            const std::vector<std::string> askedParts = FilterParts(filter);
            shownFilter = ShownFilter(FileTypes(box, askedParts), askedParts);
            shownTitle = ShownText(box.windowTitle(), title);
            if (auto* chooser = qobject_cast<QFileDialog*>(&box))
                shownInitial = ShownFileName(*chooser, field);
            ChoosePath(box, ChosenPath(ReadBoxAnswer(input_)));
        },
        [&] { result = QtDialog::ChooseFile(filter, title, initial); }, Application());
    WriteFileChooserLine(shownFilter, shownTitle, shownInitial, result);
    return result;
}

std::optional<std::string> QtParityDialog::ChooseFolder(const std::string& title) {
    std::string shownTitle = title;
    std::optional<std::string> result;
    AnswerModal(
        ModalKind::Box,
        [&](QWidget& box) {
            shownTitle = ShownText(box.windowTitle(), title);
            ChoosePath(box, ChosenPath(ReadBoxAnswer(input_)));
        },
        [&] { result = QtDialog::ChooseFolder(title); }, Application());
    WriteFolderChooserLine(shownTitle, result);
    return result;
}

}  // namespace corvane
