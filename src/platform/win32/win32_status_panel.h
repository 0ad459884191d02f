#pragma once
// The status line of a dialog: a panel along the bottom edge of the window across its whole
// width, with a lowered bevel two pixels wide and its caption on one line at the left.
struct HWND__;
struct HDC__;
struct tagRECT;

namespace corvane {

constexpr int kStatusPanelHeight = 18;

// Paints the panel (an owner-drawn static) into its area.
void DrawStatusPanel(HWND__* panel, HDC__* context, const tagRECT& area);

}  // namespace corvane
