/*
 * Builds a dialog template in memory, runs it as a modal box and returns the text typed.
 * ShowInputBox lays out the four controls and passes the address of a state object on its stack to
 * the dialog procedure. The procedure fills the controls from that state when the box opens and
 * writes the answer back on OK.
 */
#include "platform/win32/win32_input_box.h"

#include <vector>

namespace corvane {
namespace {

constexpr int kPromptId = 100;
constexpr int kFieldId = 101;
constexpr int kFieldLimit = 255;
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;

// A dialog template in memory: the box needs no resource, and its texts are set when it
// opens, so the template itself holds no text but the font name.
class DialogTemplate {
public:
    // The words follow the order of DLGTEMPLATE, then menu, class, title and font. The font fields
    // are read only because the style has DS_SETFONT. The items count must equal the number of
    // Item calls that follow.
    DialogTemplate(DWORD style, WORD items, short width, short height) {
        Dword(style);
        Dword(0);
        words_.push_back(items);
        Rectangle(0, 0, width, height);
        words_.push_back(0);  // no menu
        words_.push_back(0);  // the standard dialog class
        words_.push_back(0);  // no title
        words_.push_back(8);  // font size in points
        for (const char* name = "MS Sans Serif"; *name != '\0'; ++name)
            words_.push_back(static_cast<WORD>(*name));
        words_.push_back(0);
    }

    void Item(DWORD style, short x, short y, short width, short height, WORD id, WORD type) {
        // The header takes 27 words with this font name, so the first item is padded to start at
        // word 28. An item is 13 words long, so the next one moves from 41 to 42.
        if (words_.size() % 2 != 0) words_.push_back(0);  // items start on a DWORD
        Dword(style | WS_CHILD | WS_VISIBLE);
        Dword(0);
        Rectangle(x, y, width, height);
        words_.push_back(id);
        // Marks the next word as the number of a predefined window class instead of the start of a
        // class name.
        words_.push_back(0xFFFF);
        words_.push_back(type);
        words_.push_back(0);  // no text
        words_.push_back(0);  // no creation data
    }

    // Points into the vector: another Item call may move the data, so fetch it after the last one.
    const DLGTEMPLATE* Data() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void Dword(DWORD value) {
        // Low word first, as a DWORD lies in memory on Windows.
        words_.push_back(LOWORD(value));
        words_.push_back(HIWORD(value));
    }

    void Rectangle(short x, short y, short width, short height) {
        for (short value : {x, y, width, height})
            words_.push_back(static_cast<WORD>(value));
    }

    std::vector<WORD> words_;
};

// The references stay valid because the modal call returns before ShowInputBox's arguments go
// away.
struct InputBoxState {
    const std::string& caption;
    const std::string& prompt;
    const std::string& initial;
    std::string answer;
};

void OpenBox(HWND box, const InputBoxState& state) {
    SetWindowTextA(box, state.caption.c_str());
    SetDlgItemTextA(box, kPromptId, state.prompt.c_str());
    SetDlgItemTextA(box, IDOK, "OK");
    SetDlgItemTextA(box, IDCANCEL, "Cancel");
    HWND field = GetDlgItem(box, kFieldId);
    // Limits typing only; a longer initial text set by the next line is still shown whole, and is
    // cut when read back.
    SendMessageA(field, EM_LIMITTEXT, kFieldLimit, 0);
    SetWindowTextA(field, state.initial.c_str());
    SendMessageA(field, EM_SETSEL, 0, -1);
    SetFocus(field);
}

INT_PTR CALLBACK InputBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until WM_INITDIALOG stores it, and some messages arrive before that, so only the OK
    // branch dereferences it.
    auto* state = reinterpret_cast<InputBoxState*>(GetWindowLongPtrA(box, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG:
            SetWindowLongPtrA(box, DWLP_USER, lParam);
            OpenBox(box, *reinterpret_cast<InputBoxState*>(lParam));
            return FALSE;  // the focus is set: the field, not the first button
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                char text[kFieldLimit + 1] = {};
                GetDlgItemTextA(box, kFieldId, text, sizeof text);
                state->answer = text;
                EndDialog(box, IDOK);
                return TRUE;
            }
            // Escape and the close button of the title bar arrive here too, as IDCANCEL.
            if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(box, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

std::optional<std::string> ShowInputBox(HWND owner, const std::string& caption,
                                        const std::string& prompt, const std::string& initial) {
    // Sizes in dialog units: the prompt wraps over up to three lines above the field.
    DialogTemplate layout(
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER, 4, 234, 76);
    // Item order is also the tab order. The Cancel button ends at 177 + 50 = 227, level with the
    // field's right edge at 7 + 220, leaving a margin of 7 in the width of 234.
    layout.Item(SS_LEFT | SS_NOPREFIX, 7, 7, 220, 26, kPromptId, kStaticClass);
    layout.Item(WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 36, 220, 12, kFieldId, kEditClass);
    layout.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 120, 56, 50, 14, IDOK, kButtonClass);
    layout.Item(BS_PUSHBUTTON | WS_TABSTOP, 177, 56, 50, 14, IDCANCEL, kButtonClass);
    InputBoxState state{caption, prompt, initial, {}};
    const INT_PTR closedBy =
        DialogBoxIndirectParamA(GetModuleHandleA(nullptr), layout.Data(), owner, &InputBoxProcedure,
                                reinterpret_cast<LPARAM>(&state));
    // A box that could not be created gives 0 or -1, which ends here together with Cancel.
    if (closedBy != IDOK) return std::nullopt;
    return state.answer;
}

}  // namespace corvane
