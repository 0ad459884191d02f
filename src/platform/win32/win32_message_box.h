#pragma once
// The application's modal message box.
#include <string>

struct HWND__;

namespace corvane {

// Shows a message box owned by the owner window with the other windows of the thread
// disabled while it is open; returns the code of the button that closed it.
int ShowOwnedMessageBox(HWND__* owner, const std::string& caption, const std::string& text,
                        int flags);

}  // namespace corvane
