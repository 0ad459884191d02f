// A window for the tests of window control on X11: cvtarget TITLE LOGFILE opens a window
// of class CvTarget (WM_CLASS "cvtarget", "CvTarget") with that title, 400 by 300, and
// appends one line per input event it receives to the log file:
//   down KEYSYM / up KEYSYM    a key pressed or released (the keysym's name)
//   char C                     the character a key press typed (its Unicode code, decimal)
//   left X Y / right X Y       a mouse button pressed, at that screen point
//   close                      the close request (WM_DELETE_WINDOW); the window then ends
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>

namespace {

std::FILE* logFile = nullptr;

void Log(const char* line) {
    std::fputs(line, logFile);
    std::fputc('\n', logFile);
    std::fflush(logFile);
}

void LogKey(XKeyEvent& event, XIC context) {
    const KeySym symbol = XLookupKeysym(&event, 0);
    const char* name = XKeysymToString(symbol);
    char line[128];
    std::snprintf(line, sizeof line, "%s %s", event.type == KeyPress ? "down" : "up",
                  name != nullptr ? name : "?");
    Log(line);
    if (event.type != KeyPress) return;
    char text[16] = {};
    KeySym typed = NoSymbol;
    Status status = 0;
    const int length = Xutf8LookupString(context, &event, text, sizeof text - 1, &typed, &status);
    if (length <= 0) return;
    // The first character of the UTF-8 text, as a code.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    unsigned code = bytes[0];
    if (code >= 0xC0 && length >= 2) code = ((code & 0x1F) << 6) | (bytes[1] & 0x3F);
    if (code >= 0x20) {
        std::snprintf(line, sizeof line, "char %u", code);
        Log(line);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    logFile = std::fopen(argv[2], "w");
    Display* display = XOpenDisplay(nullptr);
    if (logFile == nullptr || display == nullptr) return 1;
    const Window window =
        XCreateSimpleWindow(display, XDefaultRootWindow(display), 50, 100, 400, 300, 0, 0,
                            XWhitePixel(display, XDefaultScreen(display)));
    XStoreName(display, window, argv[1]);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(argv[1]),
                    static_cast<int>(std::strlen(argv[1])));
    XClassHint classes{const_cast<char*>("cvtarget"), const_cast<char*>("CvTarget")};
    XSetClassHint(display, window, &classes);
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &deleteWindow, 1);
    XSelectInput(display, window, KeyPressMask | KeyReleaseMask | ButtonPressMask | ExposureMask);
    XIM method = XOpenIM(display, nullptr, nullptr, nullptr);
    XIC context = method != nullptr
                      ? XCreateIC(method, XNInputStyle, XIMPreeditNothing | XIMStatusNothing,
                                  XNClientWindow, window, nullptr)
                      : nullptr;
    // A child window in the top-left corner, as a program's control, without a class of
    // its own; it takes no input, which goes on to the window.
    const Window control = XCreateSimpleWindow(display, window, 0, 0, 60, 60, 0, 0,
                                               XBlackPixel(display, XDefaultScreen(display)));
    XMapWindow(display, control);
    XMapRaised(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == KeyPress || event.type == KeyRelease) {
            LogKey(event.xkey, context);
        } else if (event.type == ButtonPress) {
            char line[64];
            std::snprintf(line, sizeof line, "%s %d %d",
                          event.xbutton.button == Button1 ? "left" : "right", event.xbutton.x_root,
                          event.xbutton.y_root);
            Log(line);
        } else if (event.type == ClientMessage &&
                   static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow) {
            Log("close");
            break;
        }
    }
    XCloseDisplay(display);
    std::fclose(logFile);
    return 0;
}
