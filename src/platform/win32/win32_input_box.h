#pragma once
// The modal input box of INPUT: centred on the screen, the caption, the prompt above one
// edit field of at most 255 characters that holds the default text, all of it selected,
// and OK (the default button) and Cancel. Returns the field's text when OK was pressed,
// nothing when the box was cancelled or could not be shown.
// The Windows dialog's InputBox (win32_dialog.cpp) calls it.

#include <windows.h>

#include <optional>
#include <string>

namespace corvane {

std::optional<std::string> ShowInputBox(HWND owner, const std::string& caption,
                                        const std::string& prompt, const std::string& initial);

}  // namespace corvane
