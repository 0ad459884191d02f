/*
 * Subclasses a picture's window to turn button presses into PictureClicked calls and to choose the
 * cursor over it. MakeClickable hands over the target's address, which PictureProcedure casts back
 * for each message, so a changed id or cursor counts from the next message on. Messages it does
 * not deal with go on to DefSubclassProc.
 */
#include "platform/win32/win32_picture_clicks.h"

#include <windows.h>

#include <commctrl.h>

namespace corvane {
namespace {

// Windows finds a subclass by procedure and id together, so MakeClickable and StopClicks must pass
// the same pair.
constexpr UINT_PTR kSubclassId = 1;

HCURSOR CursorFor(PictureCursor cursor) {
    switch (cursor) {
        case PictureCursor::Hand:
            return LoadCursorA(GetModuleHandleA(nullptr), "Hand");
        case PictureCursor::Cross:
            return LoadCursorA(nullptr, IDC_CROSS);
        case PictureCursor::Arrow:
            break;
    }
    return LoadCursorA(nullptr, IDC_ARROW);
}

// Sets button only when it returns true.
bool Pressed(UINT message, MouseButton& button) {
    switch (message) {
        case WM_LBUTTONDOWN:
            button = MouseButton::Left;
            return true;
        case WM_RBUTTONDOWN:
            button = MouseButton::Right;
            return true;
        case WM_MBUTTONDOWN:
            button = MouseButton::Middle;
            return true;
        default:
            return false;
    }
}

LRESULT CALLBACK PictureProcedure(HWND picture, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR, DWORD_PTR data) {
    const auto* target = reinterpret_cast<const ClickablePicture*>(data);
    MouseButton button = MouseButton::Left;
    if (Pressed(message, button)) {
        // Client coordinates are signed: the word 65535 has to be read as -1, not as a point far
        // to the right.
        const auto x = static_cast<short>(LOWORD(lParam));
        const auto y = static_cast<short>(HIWORD(lParam));
        target->events->PictureClicked(target->id, button, x, y);
        return 0;
    }
    // A right click stays a click on the picture, not the window's popup menu.
    if (message == WM_CONTEXTMENU) return 0;
    if (message == WM_SETCURSOR) {
        // The window's hourglass, while it shows one, wins over the picture's cursor.
        if (SendMessageA(GetParent(picture), WM_SETCURSOR, wParam, lParam) != FALSE) return TRUE;
        SetCursor(CursorFor(target->cursor));
        // TRUE ends the handling of the message, so the cursor just set is not replaced.
        return TRUE;
    }
    return DefSubclassProc(picture, message, wParam, lParam);
}

}  // namespace

void MakeClickable(HWND picture, ClickablePicture* target) {
    SetWindowSubclass(picture, &PictureProcedure, kSubclassId, reinterpret_cast<DWORD_PTR>(target));
}

void StopClicks(HWND picture) {
    RemoveWindowSubclass(picture, &PictureProcedure, kSubclassId);
}

}  // namespace corvane
