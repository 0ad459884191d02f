// Finding the windows that scripts name.
#include "base/conversions.h"
#include "interp/interpreter.h"
#include "system/window_control.h"

namespace corvane {
namespace {

constexpr std::string_view kMdiClientClass = "MDIClient";

// Applied to both sides of a comparison, so a 200-character title still matches itself, and two
// names that differ only after character 127 count as equal.
std::string_view Limited(std::string_view text) {
    return text.substr(0, kWindowNameLimit);
}

WindowId FindDescendant(Desktop& desktop, WindowId window, bool byClass, std::string_view wanted) {
    for (const WindowId child : desktop.Descendants(window)) {
        const std::string name = byClass ? desktop.ClassName(child) : desktop.Text(child);
        if (Limited(name) == Limited(wanted)) return child;
    }
    return kNoWindow;
}

WindowId FindByHandle(Desktop& desktop, std::string_view digits) {
    const WindowId window = ToInt(digits);
    // Neither value can be a handle, so the desktop is not asked about them. Other numbers still
    // have to pass Exists, since the window may have closed after the script got its handle.
    if (window == kNoWindow || window == kInvalidNumber) return kNoWindow;
    return desktop.Exists(window) ? window : kNoWindow;
}

}  // namespace

WindowId FindScriptWindow(Interpreter& in, std::string_view name) {
    if (name.empty()) return kNoWindow;
    Desktop& desktop = in.ports.desktop;
    // The first character decides alone: "#1 Budget" is looked up as the class "1 Budget", never
    // as a title.
    switch (name.front()) {
        case '#':
            return desktop.FindByClass(std::string(name.substr(1)));
        case '%':
            return FindByHandle(desktop, name.substr(1));
        default:
            return desktop.FindByTitle(std::string(name));
    }
}

WindowId FindMdiChild(Desktop& desktop, WindowId window, std::string_view title) {
    if (window == kNoWindow) return kNoWindow;
    // Searching below the MDI client keeps controls elsewhere in the window from matching the
    // title.
    const WindowId client = FindDescendant(desktop, window, true, kMdiClientClass);
    if (client == kNoWindow) return kNoWindow;
    return FindDescendant(desktop, client, false, title);
}

// True means that a window was given and the request made; whether the desktop carried it out is
// not checked.
bool ActivateWindow(Desktop& desktop, WindowId window) {
    if (window == kNoWindow) return false;
    if (desktop.IsMinimized(window)) {
        desktop.Show(window, WindowShow::Restore);
    } else {
        desktop.BringToForeground(window);
    }
    return true;
}

}  // namespace corvane
