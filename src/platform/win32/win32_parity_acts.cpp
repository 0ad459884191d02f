// The parity mode's user: clicks and keys sent to the real controls as a user's would come,
// so that the controls' own notifications raise the events.
#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include <cstdlib>
#include <cstring>

#include "platform/win32/win32_box_reading.h"
#include "platform/win32/win32_box_watch.h"
#include "platform/win32/win32_parity_dialog.h"

namespace corvane {
namespace {

constexpr int kMaxClicksToState = 2;  // unchecked, checked, greyed: two clicks reach any one
constexpr UINT kTaskIconCallback = WM_USER;

LPARAM Point(int x, int y) {
    return MAKELPARAM(x, y);
}

// A press and release of a mouse button at the point of the window's client area.
void ClickAt(HWND window, MouseButton button, LPARAM point) {
    UINT down = WM_LBUTTONDOWN, up = WM_LBUTTONUP;
    WPARAM held = MK_LBUTTON;
    if (button == MouseButton::Right) {
        down = WM_RBUTTONDOWN;
        up = WM_RBUTTONUP;
        held = MK_RBUTTON;
    } else if (button == MouseButton::Middle) {
        down = WM_MBUTTONDOWN;
        up = WM_MBUTTONUP;
        held = MK_MBUTTON;
    }
    SendMessageA(window, down, held, point);
    SendMessageA(window, up, 0, point);
}

// The control that a click at the point of the dialog's client area reaches, as the system
// finds it for the mouse: the topmost shown child there that does not let the click through
// (a static text answers HTTRANSPARENT), else the dialog itself.
HWND ChildAt(HWND dialog, POINT point) {
    POINT screen = point;
    ClientToScreen(dialog, &screen);
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT place{};
        GetWindowRect(child, &place);
        if (!IsWindowVisible(child) || !PtInRect(&place, screen)) continue;
        if (SendMessageA(child, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)) != HTTRANSPARENT)
            return child;
    }
    return dialog;
}

// The middle of a list's item, scrolled into view first as a user would.
LPARAM ItemPoint(HWND list, int index) {
    SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
    RECT item{};
    SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return Point((item.left + item.right) / 2, (item.top + item.bottom) / 2);
}

}  // namespace

void Win32ParityDialog::LetUserAct(bool endless) {
    Win32Dialog::LetUserAct(endless);
    Settle();
    user_.LetUserAct(endless);
}

void Win32ParityDialog::UserFocus(int id) {
    Focus(id);
    Settle();
}

void Win32ParityDialog::UserPress(int id) {
    Click(Find(id)->Window());
    Settle();
}

void Win32ParityDialog::UserType(int id, const std::string& text) {
    HWND control = Find(id)->Window();
    HWND field = ClassOf(control) == "ComboBox" ? ChildOfClass(control, "Edit") : control;
    if (field != nullptr) TypeInto(field, text);
    Settle();
}

bool Win32ParityDialog::UserCheck(int id, int state) {
    HWND box = Find(id)->Window();
    for (int clicks = 0; clicks < kMaxClicksToState; ++clicks) {
        if (SendMessageA(box, BM_GETCHECK, 0, 0) == state) break;
        Click(box);
        Settle();
    }
    return SendMessageA(box, BM_GETCHECK, 0, 0) == state;
}

void Win32ParityDialog::UserChoose(int id, int index) {
    const Win32Control& control = *Find(id);
    switch (control.Spec().kind) {
        case ControlKind::Radio:
            Click(control.OptionWindows()[static_cast<std::size_t>(index)]);
            break;
        case ControlKind::List:
            ChooseListItem(control.Window(), index);
            break;
        default:
            ChooseComboItem(control.Window(), index);
            break;
    }
    Settle();
}

void Win32ParityDialog::ChooseListItem(HWND list, int index) {
    ClickAt(list, MouseButton::Left, ItemPoint(list, index));
}

// The user steps to the item with the arrow keys, each step a new selection.
void Win32ParityDialog::ChooseComboItem(HWND combo, int index) {
    const auto current = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
    const WPARAM key = index > current ? VK_DOWN : VK_UP;
    for (int steps = std::abs(index - current); steps > 0; --steps) {
        SendMessageA(combo, WM_KEYDOWN, key, 1);
        SendMessageA(combo, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    }
}

// The click at the point of the picture reaches what lies on top there: a control made
// before the picture lies above it.
void Win32ParityDialog::UserClickPicture(int id, MouseButton button, int x, int y) {
    POINT point{x, y};
    MapWindowPoints(Find(id)->Window(), WindowHandle(), &point, 1);
    const HWND target = ChildAt(WindowHandle(), point);
    MapWindowPoints(WindowHandle(), target, &point, 1);
    ClickAt(target, button, Point(point.x, point.y));
    Settle();
}

// A right click on the window's face opens the popup menu, in which ShowPopupMenu lets the
// user choose the item.
void Win32ParityDialog::UserChooseMenuItem(int index) {
    menuChoice_ = index;
    ClickAt(WindowHandle(), MouseButton::Right, Point(1, 1));
    menuChoice_.reset();
    Settle();
}

// The shell reports a release of the left button over the icon to the icon's window.
void Win32ParityDialog::UserClickIcon(int id) {
    SendMessageA(Find(id)->Window(), kTaskIconCallback, 0, WM_LBUTTONUP);
    Settle();
}

// The close box, Alt+F4 and Close on the system menu all ask the window this way.
void Win32ParityDialog::UserClose() {
    SendMessageA(WindowHandle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    Settle();
}

// The files as the shell hands them over: a drop handle holding a DROPFILES header and the
// names, each ended by a zero, and one more zero. The window releases it.
void Win32ParityDialog::UserDrop(const std::vector<std::string>& files) {
    std::string names;
    for (const std::string& file : files)
        names.append(file).push_back('\0');
    names.push_back('\0');
    HGLOBAL drop = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + names.size());
    if (drop == nullptr) return;
    auto* header = static_cast<DROPFILES*>(GlobalLock(drop));
    header->pFiles = sizeof(DROPFILES);
    header->pt = {10, 10};
    std::memcpy(reinterpret_cast<char*>(header) + sizeof(DROPFILES), names.data(), names.size());
    GlobalUnlock(drop);
    SendMessageA(WindowHandle(), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    Settle();
}

}  // namespace corvane
