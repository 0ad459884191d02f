#pragma once
// The parity mode answers the real modal boxes through their windows. While the call that
// shows a box runs its own message loop, a timer of the thread looks for the box's window
// and hands it once to the answer, as a user sees a box open and acts on it.
#include <functional>

#include "platform/user_interface.h"

struct HWND__;

namespace corvane {

// The window classes of the system's dialog boxes and of popup menus.
inline constexpr char kBoxWindowClass[] = "#32770";
inline constexpr char kMenuWindowClass[] = "#32768";

// Runs show, which opens one modal window of the class and returns once it has closed, and
// calls answer with that window once it shows. A dialog box that opens while that window is
// still open is one nobody answers: it is reported and closed and the first one cancelled,
// so that a run never hangs on a box.
void AnswerModalWindow(const char* windowClass, const std::function<void(HWND__*)>& answer,
                       const std::function<void()>& show, UserInterface& reports);

}  // namespace corvane
