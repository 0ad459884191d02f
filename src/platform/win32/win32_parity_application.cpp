/*
 * Shows the real message box and answers it from the scripted input while it is open.
 * ShowMessageBox gives AnswerModalWindow two callbacks: one opens the box and returns its code,
 * the other reads what the open box shows and presses the answer's button. The transcript line is
 * written last, because it needs both the reading and the code.
 */
#include "platform/win32/win32_parity_application.h"

#include <windows.h>

#include <cstdio>

#include "platform/scripted/scripted_answers.h"
#include "platform/win32/win32_box_reading.h"
#include "platform/win32/win32_box_watch.h"

namespace corvane {
namespace {

ShownMessageBox ReadMessageBox(HWND box) {
    ShownMessageBox shown{true, TextOf(box),          BoxMessage(box),
                          {},   DefaultButtonOf(box), IconOf(box)};
    for (HWND button : ButtonsOf(box))
        shown.buttons.push_back(GetDlgCtrlID(button));
    return shown;
}

}  // namespace

int Win32ParityApplication::ShowMessageBox(const std::string& caption, const std::string& text,
                                           int flags) {
    ShownMessageBox shown;
    int code = 0;
    AnswerModalWindow(
        kBoxWindowClass,
        [&](HWND box) {
            shown = ReadMessageBox(box);
            const int answer = AnswerMessageBox(input_, *this, shown.buttons, shown.defaultButton);
            // A failed click falls back to a cancel command, posted so that the callback does not
            // wait for it.
            if (!ClickButton(box, answer)) PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
        },
        [&] { code = Win32Application::ShowMessageBox(caption, text, flags); }, *this);
    WriteShownMessageBoxLine(shown, flags, caption, text, code, *this);
    return code;
}

void Win32ParityApplication::ReportDiagnostic(const std::string& text) {
    std::fprintf(stderr, "zorer: %s\n", text.c_str());
    std::fflush(stderr);
}

}  // namespace corvane
