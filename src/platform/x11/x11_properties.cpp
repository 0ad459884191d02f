/*
 * Replaces one numeric window property and flushes, so the request does not linger in Xlib's
 * output buffer.
 */
#include "platform/x11/x11_properties.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace corvane {

void SetWindowNumber(Display* display, unsigned long window, const char* name,
                     unsigned long value) {
    const Atom property = XInternAtom(display, name, False);
    // For format 32 Xlib reads the data as longs, even where a long has 64 bits.
    XChangeProperty(display, window, property, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&value), 1);
    XFlush(display);
}

}  // namespace corvane
