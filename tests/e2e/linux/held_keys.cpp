// The keys held down on the X display: cvheldkeys prints the name of each key the server
// has down (its keysym without modifiers, or its keycode), one a line, and nothing when
// every key is up. The end-to-end tests run it after each program, which must leave no key
// down: a held modifier would change every key the user then types.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 1;
    char keys[32] = {};
    XQueryKeymap(display, keys);
    for (int code = 8; code < 256; ++code) {
        if ((keys[code / 8] & (1 << (code % 8))) == 0) continue;
        const KeySym symbol = XkbKeycodeToKeysym(display, static_cast<KeyCode>(code), 0, 0);
        const char* name = symbol != NoSymbol ? XKeysymToString(symbol) : nullptr;
        if (name != nullptr) {
            std::printf("%s\n", name);
        } else {
            std::printf("keycode %d\n", code);
        }
    }
    XCloseDisplay(display);
    return 0;
}
