/*
 * Draws a dialog's status line from the outside in: the bevel rings, then the face, then the
 * caption over it. DrawStatusPanel reads the caption and font from the panel window at each call,
 * so nothing is kept between paints.
 */
#include "platform/win32/win32_status_panel.h"

#include <windows.h>

#include <string>

namespace corvane {
namespace {

constexpr int kBevelWidth = 2;

// One ring of the bevel: shadow on the top and left edges, highlight on the bottom and
// right, so that the inside looks pressed into the window.
void LoweredRing(HDC context, const RECT& ring) {
    // FillRect leaves out the right and bottom edges of a rectangle, so each strip is one pixel
    // thick. The shadow strips stop one pixel short, which leaves the top-right and bottom-left
    // corners to the highlight.
    const RECT top{ring.left, ring.top, ring.right - 1, ring.top + 1};
    const RECT left{ring.left, ring.top, ring.left + 1, ring.bottom - 1};
    const RECT bottom{ring.left, ring.bottom - 1, ring.right, ring.bottom};
    const RECT right{ring.right - 1, ring.top, ring.right, ring.bottom};
    HBRUSH shadow = GetSysColorBrush(COLOR_BTNSHADOW);
    HBRUSH highlight = GetSysColorBrush(COLOR_BTNHIGHLIGHT);
    FillRect(context, &top, shadow);
    FillRect(context, &left, shadow);
    FillRect(context, &bottom, highlight);
    FillRect(context, &right, highlight);
}

std::string CaptionOf(HWND panel) {
    const int length = GetWindowTextLengthA(panel);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    // The length asked for beforehand may be larger than the text, so the string is cut to the
    // count really copied, which also drops the terminating zero.
    text.resize(static_cast<std::size_t>(GetWindowTextA(panel, text.data(), length + 1)));
    return text;
}

}  // namespace

void DrawStatusPanel(HWND panel, HDC context, const RECT& area) {
    RECT inside = area;
    for (int ring = 0; ring < kBevelWidth; ++ring) {
        LoweredRing(context, inside);
        // An area of 0,0,100,18 has shrunk to 2,2,98,16 after both rings.
        InflateRect(&inside, -1, -1);
    }
    FillRect(context, &inside, GetSysColorBrush(COLOR_BTNFACE));
    const std::string caption = CaptionOf(panel);
    HGDIOBJ previous =
        SelectObject(context, reinterpret_cast<HFONT>(SendMessageA(panel, WM_GETFONT, 0, 0)));
    SetBkMode(context, TRANSPARENT);
    SetTextColor(context, GetSysColor(COLOR_BTNTEXT));
    DrawTextA(context, caption.c_str(), static_cast<int>(caption.size()), &inside,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_EXPANDTABS);
    SelectObject(context, previous);
}

}  // namespace corvane
