#include "platform/qt/qt_dialog_window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include "platform/posix/file_names.h"
#include "platform/posix/file_uri.h"

namespace corvane {
namespace {

constexpr const char* kUriList = "text/uri-list";

// The local files among dropped addresses, read from the list's own bytes (not through
// QUrl, whose text would turn a name that is not UTF-8 into another); other addresses are
// left out.
std::vector<std::string> DroppedFiles(const QMimeData& data) {
    if (!data.hasFormat(kUriList)) return {};
    const QByteArray list = data.data(kUriList);
    return ScriptNames(LocalFilesOfUriList(
        std::string_view(list.constData(), static_cast<std::size_t>(list.size()))));
}

}  // namespace

DialogWindow::DialogWindow(DialogEvents& events, std::function<void()> layOut,
                           std::function<void()> showMenu)
    : events_(events), layOut_(std::move(layOut)), showMenu_(std::move(showMenu)) {}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // QDialog's own close handling calls reject() on a visible dialog, so both methods must test
    // closing_, or the final close would raise another request.
    if (closing_) return QDialog::closeEvent(event);
    events_.CloseRequested();
    event->ignore();
}

// Esc asks to close the window, exactly as the close box does.
void DialogWindow::reject() {
    if (closing_) return QDialog::reject();
    events_.CloseRequested();
}

void DialogWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Status lines have absolute positions, so they must be placed again after each change of
    // size.
    layOut_();
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    showMenu_();
    event->accept();
}

void DialogWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFiles(*event->mimeData()).empty()) event->acceptProposedAction();
}

void DialogWindow::dropEvent(QDropEvent* event) {
    std::vector<std::string> files = DroppedFiles(*event->mimeData());
    if (files.empty()) return;
    event->acceptProposedAction();
    events_.FilesDropped(std::move(files));
}

}  // namespace corvane
