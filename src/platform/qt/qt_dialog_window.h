#pragma once
// The script's dialog window: a top-level window whose close box, Esc and Alt+F4 only ask
// to close (the script decides), where Enter presses the default button, a right click
// shows the popup menu and files from the file manager can be dropped.
#include <QDialog>
#include <functional>

#include "platform/dialog_ui.h"

namespace corvane {

class DialogWindow : public QDialog {
public:
    DialogWindow(DialogEvents& events, std::function<void()> layOut,
                 std::function<void()> showMenu);

    // Lets the window close: only when the run has ended.
    void AllowClosing() { closing_ = true; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    DialogEvents& events_;
    std::function<void()> layOut_;
    std::function<void()> showMenu_;
    bool closing_ = false;
};

}  // namespace corvane
