#include "platform/win32/win32_parity_application.h"

#include <windows.h>

#include <cstdio>
#include <vector>

#include "platform/scripted/scripted_answers.h"
#include "platform/win32/win32_box_reading.h"
#include "platform/win32/win32_box_watch.h"

namespace corvane {
namespace {

// A message box as it showed.
struct ShownBox {
    bool shown = false;
    std::string caption, text;
    std::vector<int> buttons;  // the button codes in the order shown
    int defaultButton = 0;
    int icon = 0;
};

ShownBox ReadMessageBox(HWND box) {
    ShownBox shown{true, TextOf(box), BoxMessage(box), {}, DefaultButtonOf(box), IconOf(box)};
    for (HWND button : ButtonsOf(box))
        shown.buttons.push_back(GetDlgCtrlID(button));
    return shown;
}

}  // namespace

int Win32ParityApplication::ShowMessageBox(const std::string& caption, const std::string& text,
                                           int flags) {
    ShownBox shown;
    int code = 0;
    AnswerModalWindow(
        kBoxWindowClass,
        [&](HWND box) {
            shown = ReadMessageBox(box);
            const int answer = AnswerMessageBox(input_, *this, shown.buttons, shown.defaultButton);
            if (!ClickButton(box, answer)) PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
        },
        [&] { code = Win32Application::ShowMessageBox(caption, text, flags); }, *this);
    if (!shown.shown) {
        ReportDiagnostic("the message box did not show");
        WriteMessageBoxLine(flags, caption, text, code);
        return code;
    }
    WriteMessageBoxLine(ShownMessageBoxFlags(shown.buttons, shown.defaultButton, shown.icon, flags),
                        shown.caption, shown.text, code);
    return code;
}

void Win32ParityApplication::ReportDiagnostic(const std::string& text) {
    std::fprintf(stderr, "zorer: %s\n", text.c_str());
    std::fflush(stderr);
}

}  // namespace corvane
