/*
 * Finds, inspects, moves and closes other programs' windows, and fakes keyboard and mouse input,
 * over one private X connection. Public calls turn a WindowId into an X handle and go through
 * Connection, whose Trapped brackets a request with two syncs so that an X error becomes a false
 * result. Facts are read from window properties; most changes are client messages to the root
 * window, which a window manager may carry out later or ignore. Connection also remembers the
 * windows hidden here, because the manager's list drops them and the searches by title and class
 * must still find them.
 */
#include "platform/x11/x11_desktop.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <thread>

#include "base/page_text.h"
#include "platform/x11/x11_keys.h"

namespace corvane {
namespace {

// The iconic value that ICCCM defines for the first item of WM_STATE.
constexpr long kIconicState = 3;
constexpr long kSourcePager = 2;  // requests from a tool acting for the user
constexpr long kStateRemove = 0, kStateAdd = 1;
// Close gives a window at most this long to go, looking again every kCloseStep, so at most about
// 100 times.
constexpr auto kCloseWait = std::chrono::milliseconds(1000);
constexpr auto kCloseStep = std::chrono::milliseconds(10);

// X errors of the runtime's own connection (a window that vanished meanwhile) are
// answers, not reasons to end the program: they are noted and the call fails.
Display* ownDisplay = nullptr;
// One flag serves every Trapped call, so these calls must not nest: the inner one would clear an
// error that the outer one has yet to report.
bool errorSeen = false;
XErrorHandler previousHandler = nullptr;

// Xlib has one error handler for the whole process, not one for each display. Errors of other
// connections are therefore passed on to the handler that was installed before. Xlib ignores the
// returned value, and a handler must not send requests to the display itself.
int NoteError(Display* display, XErrorEvent* error) {
    if (display == ownDisplay) {
        errorSeen = true;
        return 0;
    }
    return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

// X ids use no more than 29 bits, so 32 lose nothing. The step through an unsigned type keeps a
// set top bit from spreading into the upper half of a 64-bit Window.
Window HandleOf(WindowId window) {
    return static_cast<Window>(static_cast<std::uint32_t>(window));
}

WindowId IdOf(Window window) {
    return static_cast<WindowId>(static_cast<std::uint32_t>(window));
}

// Folds only A to Z, by adding 32 ('Q', 81, becomes 'q', 113). Other bytes, accented letters among
// them, must match exactly, and the result does not depend on the locale.
bool SameWithoutCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

// Owns the display and wraps the Xlib calls that need error trapping, freeing of returned memory
// or a fixed message layout. The display is null when none could be opened, and the helpers here
// do not test for that: callers must do so first.
class X11Desktop::Connection {
public:
    Connection() {
        display = XOpenDisplay(nullptr);
        if (display == nullptr) return;
        // Set before the handler is installed, so that NoteError knows this connection from its
        // first error on. The variable holds a single display, which leaves room for one
        // Connection at a time.
        ownDisplay = display;
        previousHandler = XSetErrorHandler(NoteError);
        root = XDefaultRootWindow(display);
    }
    ~Connection() {
        if (display == nullptr) return;
        // Closing still handles outstanding errors, so ownDisplay is cleared only afterwards;
        // cleared earlier, such an error would go to the previous handler, which by default ends
        // the program.
        XCloseDisplay(display);
        ownDisplay = nullptr;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Atom Named(const char* name) { return XInternAtom(display, name, False); }

    // Runs the call and tells whether the server answered it without an error.
    template <typename Call>
    bool Trapped(Call call) {
        // Requests are buffered and their errors arrive later. This first sync brings in the
        // errors of earlier, untrapped requests before the flag is cleared, so that they are not
        // blamed on this call; the second one waits for the call's own errors.
        XSync(display, False);
        errorSeen = false;
        call();
        XSync(display, False);
        return !errorSeen;
    }

    // All the 32-bit items of a window property (longs, as Xlib hands them out), read in
    // parts: a manager's client list can be longer than any one part.
    std::vector<unsigned long> Numbers(Window window, const char* name, Atom type) {
        constexpr long kPart = 1024;  // items a read asks for
        std::vector<unsigned long> numbers;
        const Atom property = Named(name);
        // XGetWindowProperty sets after to the bytes still unread; the starting 1 only lets the
        // first read happen. A property of 2500 items is read at offsets 0, 1024 and 2048, leaving
        // 5904, 1808 and finally 0 bytes.
        for (unsigned long after = 1; after > 0;) {
            Atom actual = None;
            int format = 0;
            unsigned long count = 0;
            unsigned char* data = nullptr;
            // The offset counts 32-bit units of the property, which equals the number of items
            // collected, even where each item takes a 64-bit long in memory.
            const long offset = static_cast<long>(numbers.size());
            const bool read = Trapped([&] {
                XGetWindowProperty(display, window, property, offset, kPart, False, type, &actual,
                                   &format, &count, &after, &data);
            });
            // With a wrong type or format the server can return no items while after stays above
            // zero, and a failed read leaves after as it was. The break below is what ends the
            // loop in these cases; items read before it are kept.
            const bool items = read && data != nullptr && format == 32 && count > 0;
            if (items) {
                const auto* first = reinterpret_cast<const unsigned long*>(data);
                numbers.insert(numbers.end(), first, first + count);
            }
            if (data != nullptr) XFree(data);
            if (!items) break;
        }
        return numbers;
    }

    // Reads an 8-bit property in one go. The length is given in 32-bit units, so 65536 allows
    // 262144 bytes and the rest of a longer value is dropped. A missing property, another format
    // and a vanished window all give an empty string.
    std::string Bytes(Window window, const char* name, Atom type) {
        std::string text;
        Atom actual = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        const bool read = Trapped([&] {
            XGetWindowProperty(display, window, Named(name), 0, 65536, False, type, &actual,
                               &format, &count, &after, &data);
        });
        if (read && data != nullptr && format == 8)
            text.assign(reinterpret_cast<const char*>(data), count);
        if (data != nullptr) XFree(data);
        return text;
    }

    // The window manager puts WM_STATE on the client windows it manages. Its type is left open,
    // since only its presence counts here.
    bool IsClient(Window window) { return !Numbers(window, "WM_STATE", AnyPropertyType).empty(); }

    // The top-level client windows, oldest first: the manager's list, or the clients among
    // the root's children where no manager keeps one.
    std::vector<Window> Clients() {
        std::vector<Window> clients;
        for (const unsigned long window : Numbers(root, "_NET_CLIENT_LIST", XA_WINDOW))
            clients.push_back(window);
        // An empty list is treated like a missing one, so the root's children are then searched.
        if (!clients.empty()) return clients;
        for (const Window child : Children(root)) {
            const Window client = ClientBelow(child);
            if (client != None) clients.push_back(client);
        }
        return clients;
    }

    // The manager's clients, then the windows this program withdrew that still exist: a
    // hidden window is found again by its title or class, as on Windows, although the
    // manager no longer lists it.
    std::vector<Window> Searched() {
        std::vector<Window> windows = Clients();
        // Entries are never taken out of withdrawn, so a window may have been shown again or
        // destroyed since. The first test avoids listing it twice, the second leaves it out once
        // it no longer exists.
        for (const Window window : withdrawn) {
            XWindowAttributes attributes{};
            if (std::find(windows.begin(), windows.end(), window) == windows.end() &&
                Trapped([&] { XGetWindowAttributes(display, window, &attributes); }))
                windows.push_back(window);
        }
        return windows;
    }

    // None for the root, and also when the window has gone, so a walk upwards ends in both cases.
    Window Parent(Window window) {
        Window rootReturn = None, parent = None;
        Window* list = nullptr;
        unsigned int count = 0;
        if (!Trapped([&] { XQueryTree(display, window, &rootReturn, &parent, &list, &count); }))
            parent = None;
        if (list != nullptr) XFree(list);
        return parent;
    }

    // Gives the direct children in stacking order, bottom first. A window that has vanished gives
    // an empty list, as one without children does.
    std::vector<Window> Children(Window window) {
        std::vector<Window> children;
        Window rootReturn = None, parent = None;
        Window* list = nullptr;
        unsigned int count = 0;
        if (Trapped([&] { XQueryTree(display, window, &rootReturn, &parent, &list, &count); }) &&
            list != nullptr)
            children.assign(list, list + count);
        if (list != nullptr) XFree(list);
        return children;
    }

    // The client window in a frame (or the window itself), breadth first; None if none.
    Window ClientBelow(Window window) {
        if (IsClient(window)) return window;
        // All direct children are tested before the search goes down into one of them, so a client
        // just inside the frame wins over one nested deeper in a sibling.
        for (const Window child : Children(window)) {
            if (IsClient(child)) return child;
        }
        for (const Window child : Children(window)) {
            const Window client = ClientBelow(child);
            if (client != None) return client;
        }
        return None;
    }

    // Managers listen on the root for these messages, under the two substructure masks that EWMH
    // prescribes. No error is trapped and no answer comes back, so callers cannot tell whether the
    // request was honoured.
    void SendToRoot(Window window, const char* message, std::array<long, 5> data) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = Named(message);
        event.xclient.format = 32;
        for (std::size_t i = 0; i < data.size(); ++i)
            event.xclient.data.l[i] = data[i];
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XFlush(display);
    }

    // One message can carry two states, so both maximized directions change together. An unused
    // second place must be 0.
    void ChangeState(Window window, long action, const char* first, const char* second = nullptr) {
        SendToRoot(window, "_NET_WM_STATE",
                   {action, static_cast<long>(Named(first)),
                    second != nullptr ? static_cast<long>(Named(second)) : 0, kSourcePager, 0});
    }

    bool HasState(Window window, const char* state) {
        const Atom wanted = Named(state);
        for (const unsigned long atom : Numbers(window, "_NET_WM_STATE", XA_ATOM)) {
            if (atom == wanted) return true;
        }
        return false;
    }

    // False for a window that is unmapped, lies in an unmapped parent or no longer exists, which
    // is why Close can use it to see that a window went away.
    bool Viewable(Window window) {
        XWindowAttributes attributes{};
        return Trapped([&] { XGetWindowAttributes(display, window, &attributes); }) &&
               attributes.map_state == IsViewable;
    }

    // Gives 0 when no key of the current keyboard mapping produces the keysym; callers must check
    // this before sending a key.
    KeyCode CodeOf(KeySym symbol) { return XKeysymToKeycode(display, symbol); }

    Display* display = nullptr;
    Window root = None;
    std::vector<Window> withdrawn;  // by WINDOW HIDE, oldest first
};

X11Desktop::X11Desktop() : x_(std::make_unique<Connection>()) {}

X11Desktop::~X11Desktop() = default;

// Compares the whole title, not a part of it, and takes the first match. Windows the manager lists
// come before those hidden by Show.
WindowId X11Desktop::FindByTitle(const std::string& title) {
    if (x_->display == nullptr) return kNoWindow;
    for (const Window client : x_->Searched()) {
        if (SameWithoutCase(Text(IdOf(client)), title)) return IdOf(client);
    }
    return kNoWindow;
}

WindowId X11Desktop::FindByClass(const std::string& className) {
    if (x_->display == nullptr) return kNoWindow;
    for (const Window client : x_->Searched()) {
        if (SameWithoutCase(ClassName(IdOf(client)), className)) return IdOf(client);
    }
    return kNoWindow;
}

// Any window the server knows counts, mapped or not, so minimized and hidden windows exist too.
bool X11Desktop::Exists(WindowId window) {
    if (x_->display == nullptr) return false;
    XWindowAttributes attributes{};
    return x_->Trapped([&] { XGetWindowAttributes(x_->display, HandleOf(window), &attributes); });
}

// Lists each child directly before its own descendants: with children A and D, where A holds B and
// C, the order is A, B, C, D.
std::vector<WindowId> X11Desktop::Descendants(WindowId window) {
    std::vector<WindowId> found;
    if (x_->display == nullptr) return found;
    for (const Window child : x_->Children(HandleOf(window))) {
        found.push_back(IdOf(child));
        for (const WindowId below : Descendants(IdOf(child)))
            found.push_back(below);
    }
    return found;
}

// The title the manager shows, in the program's code page: _NET_WM_NAME in UTF-8, else
// WM_NAME, whose bytes are taken as they are.
std::string X11Desktop::Text(WindowId window) {
    if (x_->display == nullptr) return {};
    const std::string title = x_->Bytes(HandleOf(window), "_NET_WM_NAME", x_->Named("UTF8_STRING"));
    if (!title.empty()) return Utf8InPage(ProgramCodePage(), title);
    // WM_NAME may be STRING, COMPOUND_TEXT or another type, so any type is accepted.
    return x_->Bytes(HandleOf(window), "WM_NAME", AnyPropertyType);
}

// The class part of WM_CLASS (its second text, after the instance name). A window inside
// another one (a program's control) has no class of its own on X11: it has the class of
// the nearest window around it that has one, its top-level window's.
std::string X11Desktop::ClassName(WindowId window) {
    if (x_->display == nullptr) return {};
    for (Window handle = HandleOf(window); handle != None && handle != x_->root;
         handle = x_->Parent(handle)) {
        const std::string both = x_->Bytes(handle, "WM_CLASS", XA_STRING);
        const std::size_t end = both.find('\0');
        // WM_CLASS holds two texts, each ended by a zero byte. For "editor\0Editor\0" the first
        // zero is at 6 and the copy starts at 7, stopping at the next zero: "Editor". If nothing
        // follows the first zero, the string's own terminator makes the result empty. Without a
        // zero the walk goes on to the parent.
        if (end != std::string::npos) return std::string(both.c_str() + end + 1);
    }
    return {};
}

// Both names are written because Text prefers _NET_WM_NAME: changing WM_NAME alone would leave the
// old title in force. WM_NAME gets the page's bytes unchanged, as Text reads them.
void X11Desktop::SetText(WindowId window, const std::string& text) {
    if (x_->display == nullptr) return;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const int length = static_cast<int>(text.size());
    const std::string utf8 = PageTextAsUtf8(ProgramCodePage(), text);
    x_->Trapped([&] {
        XChangeProperty(x_->display, HandleOf(window), x_->Named("_NET_WM_NAME"),
                        x_->Named("UTF8_STRING"), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(utf8.data()),
                        static_cast<int>(utf8.size()));
        XChangeProperty(x_->display, HandleOf(window), XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                        bytes, length);
    });
}

// The window's rectangle on the screen, the manager's frame and title bar included.
ScreenRect X11Desktop::Rectangle(WindowId window) {
    ScreenRect rect;
    if (x_->display == nullptr) return rect;
    XWindowAttributes attributes{};
    int x = 0, y = 0;
    Window child = None;
    const bool read = x_->Trapped([&] {
        XGetWindowAttributes(x_->display, HandleOf(window), &attributes);
        // The position in the attributes is relative to the parent, often the manager's frame, so
        // the client's corner is translated to root coordinates instead.
        XTranslateCoordinates(x_->display, HandleOf(window), x_->root, 0, 0, &x, &y, &child);
    });
    if (!read) return rect;
    std::vector<unsigned long> frame =
        x_->Numbers(HandleOf(window), "_NET_FRAME_EXTENTS", XA_CARDINAL);
    // Without the property the frame counts as zero wide. A client of 400 by 300 at (104, 130)
    // with extents 4, 4, 30, 4 gives left 100, top 100, right 508, bottom 434.
    frame.resize(4, 0);  // left, right, top, bottom
    rect.left = x - static_cast<int>(frame[0]);
    rect.top = y - static_cast<int>(frame[2]);
    rect.right = x + attributes.width + static_cast<int>(frame[1]);
    rect.bottom = y + attributes.height + static_cast<int>(frame[3]);
    return rect;
}

int X11Desktop::ShowState(WindowId window) {
    // Tested first because a minimized window can keep its maximized states. A window maximized in
    // one direction only counts as normal, 1.
    if (IsMinimized(window)) return 2;
    const Window handle = HandleOf(window);
    if (x_->HasState(handle, "_NET_WM_STATE_MAXIMIZED_VERT") &&
        x_->HasState(handle, "_NET_WM_STATE_MAXIMIZED_HORZ"))
        return 3;
    return 1;
}

bool X11Desktop::IsMinimized(WindowId window) {
    if (x_->display == nullptr) return false;
    const std::vector<unsigned long> state =
        x_->Numbers(HandleOf(window), "WM_STATE", AnyPropertyType);
    return (!state.empty() && static_cast<long>(state.front()) == kIconicState) ||
           x_->HasState(HandleOf(window), "_NET_WM_STATE_HIDDEN");
}

// Restore and Normal end by mapping the window and bringing it to the front; Normal first takes
// away the maximized states, while Restore leaves them. The other three cases return without
// activating the window.
void X11Desktop::Show(WindowId window, WindowShow how) {
    if (x_->display == nullptr) return;
    const Window handle = HandleOf(window);
    const int screen = XDefaultScreen(x_->display);
    switch (how) {
        case WindowShow::Hide:
            // Withdrawing, unlike a plain unmap, also tells the manager to let go of the window,
            // which takes it off the client list. Hence the note in withdrawn, made once for each
            // window.
            x_->Trapped([&] { XWithdrawWindow(x_->display, handle, screen); });
            if (std::find(x_->withdrawn.begin(), x_->withdrawn.end(), handle) ==
                x_->withdrawn.end())
                x_->withdrawn.push_back(handle);
            return;
        case WindowShow::Minimized:
            x_->Trapped([&] { XIconifyWindow(x_->display, handle, screen); });
            return;
        case WindowShow::Maximized:
            // Mapped before the state request, since a manager acts on such messages for windows
            // it manages, which a withdrawn one is not.
            x_->Trapped([&] { XMapWindow(x_->display, handle); });
            x_->ChangeState(handle, kStateAdd, "_NET_WM_STATE_MAXIMIZED_VERT",
                            "_NET_WM_STATE_MAXIMIZED_HORZ");
            return;
        case WindowShow::Normal:
            x_->ChangeState(handle, kStateRemove, "_NET_WM_STATE_MAXIMIZED_VERT",
                            "_NET_WM_STATE_MAXIMIZED_HORZ");
            break;
        case WindowShow::Restore:
            break;
    }
    x_->Trapped([&] { XMapWindow(x_->display, handle); });
    BringToForeground(window);
}

void X11Desktop::BringToForeground(WindowId window) {
    if (x_->display == nullptr) return;
    x_->SendToRoot(HandleOf(window), "_NET_ACTIVE_WINDOW", {kSourcePager, CurrentTime, 0, 0, 0});
    // The raise changes only the stacking order, but it takes effect even where no manager answers
    // the activation request.
    x_->Trapped([&] { XRaiseWindow(x_->display, HandleOf(window)); });
}

void X11Desktop::MakeTopmost(WindowId window) {
    if (x_->display != nullptr) x_->ChangeState(HandleOf(window), kStateAdd, "_NET_WM_STATE_ABOVE");
}

// The rectangle is the outer one: the manager places the frame's top-left corner there and
// gives the client what the frame leaves of the size.
void X11Desktop::Place(WindowId window, const ScreenRect& rect) {
    if (x_->display == nullptr) return;
    std::vector<unsigned long> frame =
        x_->Numbers(HandleOf(window), "_NET_FRAME_EXTENTS", XA_CARDINAL);
    frame.resize(4, 0);
    // The reverse of Rectangle: 508 - 100 less extents 4 and 4 gives a client width of 400. The
    // minimum of 1 is needed because X does not allow windows of zero size.
    const long width =
        std::max<long>(rect.right - rect.left - static_cast<long>(frame[0] + frame[1]), 1);
    const long height =
        std::max<long>(rect.bottom - rect.top - static_cast<long>(frame[2] + frame[3]), 1);
    // The first number packs the gravity in its low byte, a bit for each of x, y, width and height
    // in bits 8 to 11, and the source from bit 12: 1, 0xF00 and 0x2000 make 0x2F01.
    constexpr long kNorthWest = 1, kAllFields = 0xF << 8;
    x_->SendToRoot(
        HandleOf(window), "_NET_MOVERESIZE_WINDOW",
        {kNorthWest | kAllFields | (kSourcePager << 12), rect.left, rect.top, width, height});
}

// Asks politely (_NET_CLOSE_WINDOW, which the manager turns into WM_DELETE_WINDOW) and
// waits a moment for the window to go: X11 has no way to know when it has handled it.
void X11Desktop::Close(WindowId window) {
    if (x_->display == nullptr) return;
    const Window handle = HandleOf(window);
    x_->SendToRoot(handle, "_NET_CLOSE_WINDOW", {CurrentTime, kSourcePager, 0, 0, 0});
    const auto until = std::chrono::steady_clock::now() + kCloseWait;
    // Ends early once the window is unmapped or destroyed. A program that keeps its window open,
    // say to ask about unsaved work, is left running when the time is up, and the caller is not
    // told.
    while (std::chrono::steady_clock::now() < until && x_->Viewable(handle))
        std::this_thread::sleep_for(kCloseStep);
}

WindowId X11Desktop::Foreground() {
    if (x_->display == nullptr) return kNoWindow;
    const std::vector<unsigned long> active =
        x_->Numbers(x_->root, "_NET_ACTIVE_WINDOW", XA_WINDOW);
    // Managers may set the property to None when no window is active; the server's input focus is
    // asked then, as it is when the property is missing.
    if (!active.empty() && active.front() != None) return IdOf(active.front());
    Window focus = None;
    int revert = 0;
    XGetInputFocus(x_->display, &focus, &revert);
    // None and PointerRoot are special focus values, not windows, so they must not become ids.
    return focus == None || focus == PointerRoot ? kNoWindow : IdOf(focus);
}

// The innermost window at the point: the client window there and, below it, its own
// innermost child; on a frame's decoration the frame's client; the root over the desktop.
WindowId X11Desktop::WindowAt(ScreenPoint point) {
    if (x_->display == nullptr) return kNoWindow;
    Window current = x_->root, found = x_->root, client = None;
    // Each round asks which mapped child of current holds the point and steps into it. For a frame
    // F with client C and button B, current runs F, C, B; found stays the root at F, then becomes
    // C and B. A window that vanishes on the way ends the descent with what was found so far.
    for (;;) {
        Window child = None;
        int x = 0, y = 0;
        if (!x_->Trapped([&] {
                XTranslateCoordinates(x_->display, x_->root, current, point.x, point.y, &x, &y,
                                      &child);
            }) ||
            child == None)
            break;
        current = child;
        if (client == None && x_->IsClient(child)) client = child;
        if (client != None) found = child;
    }
    // The descent met no client, yet it left the root: the last window reached is searched for one
    // inside it. If there is none, found is still the root.
    if (client == None && current != x_->root) {
        const Window framed = x_->ClientBelow(current);
        if (framed != None) found = framed;
    }
    return IdOf(found);
}

ScreenPoint X11Desktop::ScreenSize() {
    if (x_->display == nullptr) return {};
    const int screen = XDefaultScreen(x_->display);
    return {XDisplayWidth(x_->display, screen), XDisplayHeight(x_->display, screen)};
}

// The key that types the character in the layout's current group, and its level: the
// second level needs Shift (which the caller presses), the third and fourth AltGr, which
// the key itself carries and SendKey presses around it.
std::optional<KeyScan> X11Desktop::ScanCharacter(unsigned char character) {
    if (x_->display == nullptr) return std::nullopt;
    const KeySym symbol = CharacterKeySym(character);
    // Must come before the search: unused places in the keyboard map also read as NoSymbol and
    // would match.
    if (symbol == NoSymbol) return std::nullopt;
    XkbStateRec state{};
    XkbGetState(x_->display, XkbUseCoreKbd, &state);
    int first = 0, last = 0;
    XDisplayKeycodes(x_->display, &first, &last);
    // Levels form the outer loop, so a key that needs fewer modifiers wins over one with a lower
    // keycode. Level 0 needs none, 1 Shift, 2 AltGr, 3 both; level % 2 is thus the Shift part and
    // level >= 2 the AltGr part.
    for (int level = 0; level < 4; ++level) {
        for (int code = first; code <= last; ++code) {
            if (XkbKeycodeToKeysym(x_->display, static_cast<KeyCode>(code), state.group, level) !=
                symbol)
                continue;
            // Without an AltGr key in the mapping the character cannot be typed, so it is reported
            // as having no key.
            if (level >= 2 && x_->CodeOf(XK_ISO_Level3_Shift) == 0) return std::nullopt;
            return KeyScan{CharacterKey(static_cast<unsigned>(code), level >= 2), level % 2};
        }
    }
    return std::nullopt;
}

void X11Desktop::SendKey(int virtualKey, bool release) {
    if (x_->display == nullptr) return;
    // A code made by ScanCharacter already holds its keycode; other codes go through a keysym to
    // the current mapping. A code without a key sends nothing.
    const std::optional<CharacterKeyCode> character = CharacterKeyOf(virtualKey);
    KeyCode code = 0;
    if (character) {
        code = static_cast<KeyCode>(character->keycode);
    } else {
        const KeySym symbol = VirtualKeySym(virtualKey);
        if (symbol == NoSymbol) return;
        code = x_->CodeOf(symbol);
    }
    if (code == 0) return;
    const KeyCode level3 = character && character->level3 ? x_->CodeOf(XK_ISO_Level3_Shift) : 0;
    // AltGr goes down before the key and up after it, so the key is pressed and released at the
    // third level. Calls must therefore come in pairs, a press and then a release, or AltGr stays
    // held.
    if (level3 != 0 && !release) XTestFakeKeyEvent(x_->display, level3, True, CurrentTime);
    XTestFakeKeyEvent(x_->display, code, release ? False : True, CurrentTime);
    if (level3 != 0 && release) XTestFakeKeyEvent(x_->display, level3, False, CurrentTime);
    // Faked events have no reply that would empty Xlib's buffer, so without the flush they could
    // wait there until a later request.
    XFlush(x_->display);
}

void X11Desktop::MoveMouse(ScreenPoint absolute) {
    if (x_->display == nullptr) return;
    const ScreenPoint screen = ScreenSize();
    // Coordinates run from 0 to 65535 across the screen, whatever its size. On a width of 1920,
    // 32768 gives 960 and 65535 gives 1919, the last column. The product is formed in long long so
    // that it cannot overflow an int.
    const auto pixel = [](int scaled, int size) {
        return static_cast<int>(static_cast<long long>(scaled) * size / 65536);
    };
    XTestFakeMotionEvent(x_->display, XDefaultScreen(x_->display), pixel(absolute.x, screen.x),
                         pixel(absolute.y, screen.y), CurrentTime);
    XFlush(x_->display);
}

void X11Desktop::SendMouseButton(PointerButton button, bool release) {
    if (x_->display == nullptr) return;
    // X numbers the buttons left 1, middle 2, right 3; every button other than Left is sent as 3.
    const unsigned int number = button == PointerButton::Left ? 1 : 3;
    XTestFakeButtonEvent(x_->display, number, release ? False : True, CurrentTime);
    XFlush(x_->display);
}

}  // namespace corvane
