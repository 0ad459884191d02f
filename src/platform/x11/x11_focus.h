#pragma once
// Where the X server's input focus is.

struct _XDisplay;

namespace corvane {

// True when the input focus is on the window or on a window inside it: the server sends the
// keys typed next there.
bool HoldsInputFocus(_XDisplay* display, unsigned long window);

}  // namespace corvane
