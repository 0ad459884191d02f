#pragma once
// Clickable pictures: the picture's static control is subclassed so that a press of any
// mouse button over it is reported with the point inside the picture, and the pointer over
// it takes the picture's cursor (the project's "Hand" cursor resource, a cross or the arrow).
#include "platform/dialog_ui.h"

struct HWND__;

namespace corvane {

struct ClickablePicture {
    DialogEvents* events = nullptr;
    int id = 0;
    PictureCursor cursor = PictureCursor::Arrow;
};

// Reports the clicks on picture to target->events; target outlives the subclass.
void MakeClickable(HWND__* picture, ClickablePicture* target);
void StopClicks(HWND__* picture);

}  // namespace corvane
