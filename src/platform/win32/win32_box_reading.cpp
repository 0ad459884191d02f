/*
 * Reads and drives boxes through window messages and child enumeration, keeping no state between
 * calls. The enumeration callbacks get their result object through the LPARAM, which works because
 * EnumChildWindows returns before that object goes out of scope. Class and text reading serve the
 * searches for children, labels and buttons, and the button list in turn serves the search for the
 * default button.
 */
#include "platform/win32/win32_box_reading.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace corvane {
namespace {

struct ChildSearch {
    const char* windowClass;
    HWND found = nullptr;
};

BOOL CALLBACK MatchChild(HWND child, LPARAM data) {
    auto* search = reinterpret_cast<ChildSearch*>(data);
    // The comparison ignores case, as window class names do: "EDIT" finds an "Edit" child.
    // Returning FALSE stops the enumeration, so the first match stays.
    if (lstrcmpiA(ClassOf(child).c_str(), search->windowClass) != 0) return TRUE;
    search->found = child;
    return FALSE;
}

BOOL CALLBACK CollectButton(HWND child, LPARAM data) {
    if (IsWindowVisible(child) && lstrcmpiA(ClassOf(child).c_str(), "Button") == 0)
        reinterpret_cast<std::vector<HWND>*>(data)->push_back(child);
    return TRUE;
}

struct Labels {
    HWND icon = nullptr;
    std::string text;
    // Kept apart from the text because the first label may be empty: it still counts, and a later
    // label must not replace it.
    bool textFound = false;
};

BOOL CALLBACK CollectLabel(HWND child, LPARAM data) {
    auto* labels = reinterpret_cast<Labels*>(data);
    if (lstrcmpiA(ClassOf(child).c_str(), "Static") != 0) return TRUE;
    if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        labels->icon = child;
    } else if (!labels->textFound) {
        labels->text = TextOf(child);
        labels->textFound = true;
    }
    return TRUE;
}

Labels LabelsOf(HWND box) {
    Labels labels;
    EnumChildWindows(box, &CollectLabel, reinterpret_cast<LPARAM>(&labels));
    return labels;
}

}  // namespace

std::string ClassOf(HWND window) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::string TextOf(HWND window) {
    const auto length = SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
    // One byte more than the reported length, because WM_GETTEXT counts the terminating null in
    // the buffer size but not in its reply: a text of 5 characters needs 6 bytes and is cut back
    // to 5 below.
    std::string text(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, '\0');
    const auto copied =
        SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(std::clamp<LRESULT>(copied, 0, length)));
    return text;
}

HWND ChildOfClass(HWND parent, const char* windowClass) {
    ChildSearch search{windowClass};
    EnumChildWindows(parent, &MatchChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> ButtonsOf(HWND box) {
    std::vector<HWND> buttons;
    EnumChildWindows(box, &CollectButton, reinterpret_cast<LPARAM>(&buttons));
    // Pairs compare by top first and by left only when the tops are equal: buttons at (top 100,
    // left 90), (100, 20) and (60, 50) come out as (60, 50), (100, 20), (100, 90).
    const auto place = [](HWND window) {
        RECT rect{};
        GetWindowRect(window, &rect);
        return std::pair{rect.top, rect.left};
    };
    std::stable_sort(buttons.begin(), buttons.end(),
                     [&](HWND a, HWND b) { return place(a) < place(b); });
    return buttons;
}

int DefaultButtonOf(HWND box) {
    for (HWND button : ButtonsOf(box)) {
        if ((GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return GetDlgCtrlID(button);
    }
    // Reached when no visible button has the default style. The dialog then names its default id
    // in the low word, valid only if the high word is DC_HASDEFID.
    const LRESULT reply = SendMessageA(box, DM_GETDEFID, 0, 0);
    return HIWORD(reply) == DC_HASDEFID ? LOWORD(reply) : 0;
}

int IconOf(HWND box) {
    const Labels labels = LabelsOf(box);
    if (labels.icon == nullptr || !IsWindowVisible(labels.icon)) return 0;
    const auto shown = reinterpret_cast<HICON>(SendMessageA(labels.icon, STM_GETICON, 0, 0));
    if (shown == nullptr) return 0;
    static const std::array<std::pair<LPCSTR, int>, 4> kIcons{{
        {IDI_HAND, MB_ICONHAND},
        {IDI_QUESTION, MB_ICONQUESTION},
        {IDI_EXCLAMATION, MB_ICONEXCLAMATION},
        {IDI_ASTERISK, MB_ICONASTERISK},
    }};
    // The system's stock icons are shared, so loading one again gives the same handle and
    // comparing handles is enough. An icon from elsewhere matches none and gives 0.
    for (const auto& [name, flag] : kIcons) {
        if (LoadIconA(nullptr, name) == shown) return flag;
    }
    return 0;
}

std::string BoxMessage(HWND box) {
    return LabelsOf(box).text;
}

void Click(HWND button) {
    // Sent, not posted: the button's click handling has run by the time this returns, including
    // any modal box it opens.
    SendMessageA(button, BM_CLICK, 0, 0);
}

bool ClickButton(HWND box, int id) {
    HWND button = GetDlgItem(box, id);
    if (button == nullptr) return false;
    Click(button);
    return true;
}

// Each character is a key's character message, as the keyboard gives it; an empty text is
// a Backspace over the selection.
void TypeInto(HWND field, const std::string& text) {
    SetFocus(field);
    // The range 0 to -1 selects the whole text, so the first character typed replaces it. An empty
    // text has no such character, hence the Backspace.
    SendMessageA(field, EM_SETSEL, 0, -1);
    if (text.empty()) SendMessageA(field, WM_CHAR, VK_BACK, 1);
    for (const char c : text)
        SendMessageA(field, WM_CHAR, static_cast<unsigned char>(c), 1);
}

}  // namespace corvane
