#pragma once
// The parity mode answers the real modal boxes and popup menus through their widgets.
// While the call that shows one runs its own event loop, a timer looks for it and hands it
// once to the answer, as a user sees a box open and acts on it. Afterwards the window that
// was active before gets the focus back, as the window manager gives it back on a desktop.
#include <functional>

#include "platform/user_interface.h"

class QWidget;

namespace corvane {

enum class ModalKind {
    Box,    // a modal dialog box: a message box, the input box, a chooser
    Popup,  // a popup menu
};

// Runs show, which opens one box or popup of the kind and returns once it has closed, and
// calls answer with it once it shows. A box that opens while it is still open is one nobody
// answers: it is reported and closed and the first one cancelled, so a run never hangs.
void AnswerModal(ModalKind kind, const std::function<void(QWidget&)>& answer,
                 const std::function<void()>& show, UserInterface& reports);

// Activates the window and lets events pass until the window system has made it the active
// window and, on X11, the server has given it the input focus, so that focus changes and
// keys reach its controls as they reach them for a user.
void ActivateWindow(QWidget& window);

}  // namespace corvane
