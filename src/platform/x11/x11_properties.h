#pragma once
// Window properties on an X display.

struct _XDisplay;

namespace corvane {

// Sets a CARDINAL property of one 32-bit number on the window.
void SetWindowNumber(_XDisplay* display, unsigned long window, const char* name,
                     unsigned long value);

}  // namespace corvane
