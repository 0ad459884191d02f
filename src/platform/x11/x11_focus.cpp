#include "platform/x11/x11_focus.h"

#include <X11/Xlib.h>

namespace corvane {

bool HoldsInputFocus(Display* display, unsigned long window) {
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    // None and PointerRoot name no window; the walk up ends at the root.
    while (focus != None && focus != PointerRoot) {
        if (focus == window) return true;
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, focus, &root, &parent, &children, &count) == 0) return false;
        if (children != nullptr) XFree(children);
        if (parent == root) return false;
        focus = parent;
    }
    return false;
}

}  // namespace corvane
