// Many top-level windows for the tests of finding windows: cvwindows COUNT READYFILE opens
// COUNT small windows of class CvWindows titled "Window 1" to "Window COUNT", waits until
// the window manager lists every one of them among its clients (_NET_CLIENT_LIST), then
// writes READYFILE. It ends at the first close request (WM_DELETE_WINDOW) to any of them.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <string>
#include <vector>

namespace {

// The manager's whole client list, read in parts.
std::set<Window> Clients(Display* display) {
    std::set<Window> clients;
    const Atom list = XInternAtom(display, "_NET_CLIENT_LIST", False);
    long offset = 0;
    for (;;) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, XDefaultRootWindow(display), list, offset, 1024, False,
                               XA_WINDOW, &type, &format, &count, &after, &data) != Success)
            break;
        if (data != nullptr && format == 32) {
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            clients.insert(items, items + count);
        }
        if (data != nullptr) XFree(data);
        if (after == 0 || count == 0) break;
        offset += static_cast<long>(count);
    }
    return clients;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const int count = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr || count <= 0) return 1;
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    std::vector<Window> windows;
    for (int i = 1; i <= count; ++i) {
        const Window window =
            XCreateSimpleWindow(display, XDefaultRootWindow(display), (i % 40) * 20, (i / 40) * 20,
                                16, 16, 0, 0, XWhitePixel(display, XDefaultScreen(display)));
        const std::string title = "Window " + std::to_string(i);
        XStoreName(display, window, title.c_str());
        XClassHint classes{const_cast<char*>("cvwindows"), const_cast<char*>("CvWindows")};
        XSetClassHint(display, window, &classes);
        XSetWMProtocols(display, window, const_cast<Atom*>(&deleteWindow), 1);
        // Placed where they are made: a manager that looks for free room for each new
        // window would take minutes for a thousand of them.
        XSizeHints hints{};
        hints.flags = USPosition | USSize;
        XSetWMNormalHints(display, window, &hints);
        XMapWindow(display, window);
        windows.push_back(window);
    }
    XSync(display, False);
    for (;;) {
        const std::set<Window> clients = Clients(display);
        std::size_t listed = 0;
        for (const Window window : windows)
            listed += clients.count(window);
        if (listed == windows.size()) break;
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
        }
        struct timespec pause {
            0, 20 * 1000 * 1000
        };
        nanosleep(&pause, nullptr);
    }
    if (std::FILE* ready = std::fopen(argv[2], "w")) std::fclose(ready);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ClientMessage &&
            static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow)
            break;
    }
    XCloseDisplay(display);
    return 0;
}
