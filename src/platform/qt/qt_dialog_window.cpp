#include "platform/qt/qt_dialog_window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "platform/qt/qt_text.h"

namespace corvane {
namespace {

// The local files among dropped addresses (text/uri-list); other addresses are left out.
std::vector<std::string> DroppedFiles(const QMimeData& data) {
    std::vector<std::string> files;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) files.push_back(ToScriptPath(url.toLocalFile()));
    }
    return files;
}

}  // namespace

DialogWindow::DialogWindow(DialogEvents& events, std::function<void()> layOut,
                           std::function<void()> showMenu)
    : events_(events), layOut_(std::move(layOut)), showMenu_(std::move(showMenu)) {}

void DialogWindow::closeEvent(QCloseEvent* event) {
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
    layOut_();
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    showMenu_();
    event->accept();
}

void DialogWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls() && !DroppedFiles(*event->mimeData()).empty())
        event->acceptProposedAction();
}

void DialogWindow::dropEvent(QDropEvent* event) {
    std::vector<std::string> files = DroppedFiles(*event->mimeData());
    if (files.empty()) return;
    event->acceptProposedAction();
    events_.FilesDropped(std::move(files));
}

}  // namespace corvane
