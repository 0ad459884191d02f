// The input box and the file and folder choosers.
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

#include "base/file_filter.h"
#include "platform/qt/qt_boxes.h"
#include "platform/qt/qt_text.h"

namespace corvane {
namespace {

// The most characters the input box's field holds, its initial text included.
constexpr int kFieldLimit = 255;
constexpr int kInputBoxWidth = 360;

// A pattern that finds names in any case, as Windows patterns do: *.txt becomes
// *.[tT][xX][tT]. "*.*" is every file, as on Windows, also one without a dot.
QString AnyCasePattern(const QString& pattern) {
    if (pattern == QStringLiteral("*.*")) return QStringLiteral("*");
    QString result;
    for (const QChar c : pattern) {
        // Only a letter whose two cases differ gets a bracket pair. Digits, dots, wildcards and
        // letters without case pass through, so *.mp3 becomes *.[mM][pP]3.
        if (c.isLetter() && c.toLower() != c.toUpper()) {
            result += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        } else {
            result += c;
        }
    }
    return result;
}

// The Windows filter "description|patterns|..." as the chooser's name filters, each
// finding its patterns (separated by ";") in any case.
QStringList NameFilters(const std::vector<FileType>& types) {
    QStringList filters;
    for (const FileType& type : types) {
        QStringList patterns;
        for (const QString& pattern :
             FromScript(type.patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            patterns += AnyCasePattern(pattern.trimmed());
        filters += FromScript(type.description) + QStringLiteral(" (") +
                   patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    if (filters.isEmpty()) filters += QStringLiteral("(*)");
    return filters;
}

// The chooser's list of file types shows each description as the script wrote it: the
// chooser itself would close up its blanks.
void ShowDescriptions(QFileDialog& chooser, const std::vector<FileType>& types) {
    auto* list = chooser.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (list == nullptr || list->count() != static_cast<int>(types.size())) return;
    for (int i = 0; i < list->count(); ++i)
        list->setItemText(i, FromScript(types[static_cast<std::size_t>(i)].description));
}

}  // namespace

std::optional<std::string> ShowInputBox(QWidget* owner, const std::string& caption,
                                        const std::string& prompt, const std::string& initial) {
    QDialog box(owner);
    FrameAsBox(box, owner);
    box.setWindowTitle(FromScript(caption));
    auto* layout = new QVBoxLayout(&box);
    auto* label = new QLabel(BoxText(prompt), &box);
    // Keeps Qt from reading a prompt that looks like HTML as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    auto* field = new QLineEdit(FromScript(initial), &box);
    // Cuts a longer initial text to the limit. That drops any selection, so the text is selected
    // afterwards.
    field->setMaxLength(kFieldLimit);
    field->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addWidget(buttons);
    // The height hint counts the wrapped prompt, the field and the buttons, so it is taken once
    // all are in the layout.
    box.resize(kInputBoxWidth, box.sizeHint().height());
    // Centred on the screen, as the Windows input box is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        box.move(screen->geometry().center() - box.rect().center());
    field->setFocus();
    // Cancel, Esc and the close button give nullopt, while OK on an empty field gives an empty
    // text, so a caller can tell them apart.
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return ToScript(field->text());
}

std::optional<std::string> ShowFileChooser(QWidget* owner, const std::string& filter,
                                           const std::string& title, const std::string& initial) {
    QFileDialog chooser(owner, FromScript(title));
    FrameAsBox(chooser, owner);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setOption(QFileDialog::HideNameFilterDetails);
    const std::vector<FileType> types = FileTypesOf(filter);
    chooser.setNameFilters(NameFilters(types));
    ShowDescriptions(chooser, types);
    if (!initial.empty()) chooser.selectFile(FromScriptPath(initial));
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return std::nullopt;
    return ToScriptPath(QDir::toNativeSeparators(chooser.selectedFiles().front()));
}

std::optional<std::string> ShowFolderChooser(QWidget* owner, const std::string& title) {
    QFileDialog chooser(owner, FromScript(title), QDir::currentPath());
    FrameAsBox(chooser, owner);
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return std::nullopt;
    return ToScriptPath(chooser.selectedFiles().front());
}

}  // namespace corvane
