// The parity mode reads the dialog back from the real window and controls: what they show,
// where they are, their state and their styles.
#include <windows.h>

#include <commctrl.h>

#include "platform/win32/win32_box_reading.h"
#include "platform/win32/win32_parity_dialog.h"
#include "platform/win32/win32_task_icon.h"

namespace corvane {
namespace {

// Every bit of style must be set, which suits flags but not the button types, whose low bits are
// one number. BS_AUTORADIOBUTTON is 9 and BS_DEFPUSHBUTTON is 1, so this test would find a default
// button in a radio button; ViewControl masks with BS_TYPEMASK instead.
bool HasStyle(HWND window, LONG_PTR style) {
    return (GetWindowLongPtrA(window, GWL_STYLE) & style) == style;
}

bool HasExtendedStyle(HWND window, LONG_PTR style) {
    return (GetWindowLongPtrA(window, GWL_EXSTYLE) & style) == style;
}

// The cursor the window shows over its face, asked from the window itself.
bool ShowsWaitCursor(HWND window) {
    // SendMessageA returns only after the window has handled the message, so GetCursor sees the
    // cursor it chose. Asking therefore also changes the current cursor.
    SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    // System cursors are shared: loading IDC_WAIT again gives the same handle, which makes
    // comparing handles enough.
    return GetCursor() == LoadCursorA(nullptr, IDC_WAIT);
}

std::vector<std::string> ItemsOf(HWND control, bool combo) {
    std::vector<std::string> items;
    // On an error the count is -1, so the loop does not run and the list comes back empty.
    const auto count = SendMessageA(control, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const auto index = static_cast<WPARAM>(i);
        const auto length =
            SendMessageA(control, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, index, 0);
        // The length leaves out the closing null, which the control writes too. "Red" gives 3, a
        // buffer of 4 bytes and a resize back to 3; an error of -1 counts as length 0.
        std::string text(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, '\0');
        SendMessageA(control, combo ? CB_GETLBTEXT : LB_GETTEXT, index,
                     reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(std::max<LRESULT>(length, 0)));
        items.push_back(std::move(text));
    }
    return items;
}

// The focus may sit in a child, such as the edit field inside a combo box, so children count as
// well. GetFocus sees only windows of the calling thread's message queue.
bool HoldsFocus(HWND control) {
    HWND focus = GetFocus();
    return focus != nullptr && (focus == control || IsChild(control, focus));
}

}  // namespace

// The user acts on a window once DIALOG CREATE has shown it, also while a script has hidden
// it for a while: the notification icon, say, still takes clicks.
bool Win32ParityDialog::IsShown() {
    return shown_;
}

void Win32ParityDialog::ShowWindow(const WindowSpec& spec) {
    Win32Dialog::ShowWindow(spec);
    // Set after the base call, so IsShown still answers false while the window is being put up.
    shown_ = true;
}

void Win32ParityDialog::DestroyWindow() {
    // Cleared before the base call, so whatever asks IsShown during the destruction already gets
    // false.
    shown_ = false;
    Win32Dialog::DestroyWindow();
}

// Rebuilds a WindowSpec from the live window; fields that are not read here keep their defaults.
WindowView Win32ParityDialog::ViewWindow() {
    HWND window = WindowHandle();
    WindowView view;
    WindowSpec& spec = view.window;
    spec.caption = TextOf(window);
    RECT rect{};
    GetWindowRect(window, &rect);
    spec.left = rect.left;
    spec.top = rect.top;
    spec.width = rect.right - rect.left;
    spec.height = rect.bottom - rect.top;
    // Both axes must match to the pixel, with the division cutting off halves: on a screen 1024
    // wide, a window 301 wide counts as centred at left 361 only.
    spec.centred = spec.left == (ScreenWidth() - spec.width) / 2 &&
                   spec.top == (ScreenHeight() - spec.height) / 2;
    // A window that is neither minimized nor maximized keeps the default state of WindowSpec.
    if (IsIconic(window)) spec.state = WindowState::Minimized;
    if (IsZoomed(window)) spec.state = WindowState::Maximized;
    spec.noSystemMenu = !HasStyle(window, WS_SYSMENU);
    spec.noMinimize = !HasStyle(window, WS_MINIMIZEBOX);
    spec.onTop = HasExtendedStyle(window, WS_EX_TOPMOST);
    spec.smallCaption = HasExtendedStyle(window, WS_EX_TOOLWINDOW);
    spec.acceptDrops = HasExtendedStyle(window, WS_EX_ACCEPTFILES);
    view.waitCursor = ShowsWaitCursor(window);
    return view;
}

std::vector<int> Win32ParityDialog::ViewControlIds() {
    std::vector<int> ids;
    for (const auto& [id, control] : Controls())
        ids.push_back(id);
    return ids;
}

// The id must belong to an existing control, as those from ViewControlIds do, because the result
// of Find is dereferenced at once.
ControlView Win32ParityDialog::ViewControl(int id) {
    Win32Control& control = *Find(id);
    HWND window = control.Window();
    ControlView view;
    // The view starts as a copy of the control's spec, and spec refers to that copy: the live
    // readings below overwrite it and leave the control's own spec alone.
    ControlSpec& spec = view.spec = control.Spec();
    RECT rect{};
    GetWindowRect(window, &rect);
    // Turns screen coordinates into those of the dialog's client area, taking the rectangle as two
    // points. With the client area starting at screen x 100, a control at 110 gets left 10.
    MapWindowPoints(nullptr, WindowHandle(), reinterpret_cast<POINT*>(&rect), 2);
    spec.left = rect.left;
    spec.top = rect.top;
    spec.width = rect.right - rect.left;
    spec.height = rect.bottom - rect.top;
    // The style bit is the control's own state; IsWindowVisible would also answer false whenever
    // the dialog itself is hidden.
    view.visible = HasStyle(window, WS_VISIBLE);
    view.enabled = IsWindowEnabled(window) != FALSE;
    view.focused = HoldsFocus(window);
    // A first value by kind; the Bitmap and TaskIcon cases below replace it.
    view.value =
        KindShows(spec.kind, kShowsStateAsValue) ? std::to_string(control.State()) : TextOf(window);
    if (KindShows(spec.kind, kShowsStateWord)) view.state = control.State();
    switch (spec.kind) {
        case ControlKind::Button:
            spec.defaultButton =
                (GetWindowLongPtrA(window, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
            break;
        case ControlKind::Text:
            spec.transparent = HasExtendedStyle(window, WS_EX_TRANSPARENT);
            break;
        case ControlKind::Edit:
            spec.password = HasStyle(window, ES_PASSWORD);
            break;
        case ControlKind::Bitmap: {
            // A static control cannot tell which file its picture came from, so the path is the
            // one LoadPicture noted; it is empty when nothing was loaded or the last load failed.
            const auto picture = pictures_.find(id);
            view.value = picture == pictures_.end() ? std::string() : picture->second;
            break;
        }
        case ControlKind::TaskIcon:
            if (const Win32TaskIcon* icon = control.Icon()) {
                view.value = icon->ToolTip();
                view.iconActive = icon->Active();
            }
            break;
        case ControlKind::Radio:
            // Each option is a window of its own, and its position in OptionWindows is the index
            // reported as selected. With no option checked, selected keeps its default.
            for (std::size_t i = 0; i < control.OptionWindows().size(); ++i) {
                HWND option = control.OptionWindows()[i];
                view.entries.push_back(TextOf(option));
                if (SendMessageA(option, BM_GETCHECK, 0, 0) == BST_CHECKED)
                    view.selected = static_cast<int>(i);
                view.focused = view.focused || HoldsFocus(option);
            }
            break;
        case ControlKind::List:
            view.entries = ItemsOf(window, false);
            // LB_GETCURSEL gives -1 when no entry is selected, and that is passed on.
            view.selected = static_cast<int>(SendMessageA(window, LB_GETCURSEL, 0, 0));
            break;
        case ControlKind::Combo:
            // The two lowest style bits hold the combo's type as a number from 1 to 3, so they are
            // cut out before the comparison.
            spec.dropDownList = (GetWindowLongPtrA(window, GWL_STYLE) & 3) == CBS_DROPDOWNLIST;
            view.entries = ItemsOf(window, true);
            view.selected = static_cast<int>(SendMessageA(window, CB_GETCURSEL, 0, 0));
            break;
        default:  // the others show their window's text or their own value
            break;
    }
    return view;
}

std::optional<std::vector<std::string>> Win32ParityDialog::ViewMenu() {
    HMENU menu = ActiveMenu();
    // No menu at all is reported differently from a menu without items, which gives an empty list.
    if (menu == nullptr) return std::nullopt;
    std::vector<std::string> captions;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        // Without a buffer the call only returns the length. An item without text, such as a
        // separator, still adds an empty caption, so the indexes match the menu positions.
        const int length = GetMenuStringA(menu, static_cast<UINT>(i), nullptr, 0, MF_BYPOSITION);
        std::string caption(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
        GetMenuStringA(menu, static_cast<UINT>(i), caption.data(), length + 1, MF_BYPOSITION);
        caption.resize(static_cast<std::size_t>(std::max(length, 0)));
        captions.push_back(std::move(caption));
    }
    return captions;
}

bool Win32ParityDialog::LoadPicture(int id, const std::string& path) {
    const bool loaded = Win32Dialog::LoadPicture(id, path);
    // A failed load also overwrites the path of an earlier picture, so ViewControl does not report
    // a file that is no longer shown.
    pictures_[id] = loaded ? path : std::string();
    return loaded;
}

}  // namespace corvane
