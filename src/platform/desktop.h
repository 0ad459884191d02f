#pragma once
// Other programs' windows on the desktop, and the keyboard and mouse input a script
// synthesizes for them. The core names a window by its WindowId: the platform's handle as
// a number, the text of which scripts see after a "%".
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system_information.h"  // ScreenPoint

namespace corvane {

using WindowId = std::int32_t;
inline constexpr WindowId kNoWindow = 0;

struct ScreenRect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// How a window is to be shown.
enum class WindowShow { Hide, Normal, Minimized, Maximized, Restore };

// The key and modifier state with which the keyboard layout types a character.
struct KeyScan {
    int virtualKey;
    int shiftState;  // bits: 1 Shift, 2 Ctrl, 4 Alt
};

enum class PointerButton { Left, Right };

// A request a script made of another window, told to a host that has no desktop so that it
// can write down what would have been sent. Hosts with a desktop ignore it.
enum class DesktopRequest {
    Keys,    // details: the keystroke text
    Click,   // details: "left" or "right", x, y
    Window,  // details: the operation word and its arguments
};

class Desktop {
public:
    virtual ~Desktop() = default;

    // The first top-level window with that title (whole, without regard to case) or class.
    virtual WindowId FindByTitle(const std::string& title) = 0;
    virtual WindowId FindByClass(const std::string& className) = 0;
    virtual bool Exists(WindowId window) = 0;
    // Every window below the given one, at any depth, in the platform's enumeration order.
    virtual std::vector<WindowId> Descendants(WindowId window) = 0;

    virtual std::string Text(WindowId window) = 0;
    virtual std::string ClassName(WindowId window) = 0;
    virtual void SetText(WindowId window, const std::string& text) = 0;
    virtual ScreenRect Rectangle(WindowId window) = 0;
    // The show-command value of the window's placement: 1 normal, 2 minimised, 3 maximised.
    virtual int ShowState(WindowId window) = 0;
    virtual bool IsMinimized(WindowId window) = 0;

    virtual void Show(WindowId window, WindowShow how) = 0;
    virtual void BringToForeground(WindowId window) = 0;
    // Makes it a topmost window without moving, sizing or redrawing it.
    virtual void MakeTopmost(WindowId window) = 0;
    // Moves and sizes the window, repainting it.
    virtual void Place(WindowId window, const ScreenRect& rect) = 0;
    // Sends the close request and returns once the window has handled it.
    virtual void Close(WindowId window) = 0;

    virtual WindowId Foreground() = 0;
    // The innermost visible window at a screen point; kNoWindow when there is none.
    virtual WindowId WindowAt(ScreenPoint point) = 0;
    // The primary screen's width and height in pixels: what the absolute mouse scale spans.
    virtual ScreenPoint ScreenSize() = 0;

    // How the current keyboard layout types a character; none when it has no key for it.
    virtual std::optional<KeyScan> ScanCharacter(unsigned char character) = 0;
    // Presses or releases a key; the event carries the key's hardware scan code.
    virtual void SendKey(int virtualKey, bool release) = 0;
    // Moves the mouse to a point on the absolute 0 to 65535 scale of the primary screen.
    virtual void MoveMouse(ScreenPoint absolute) = 0;
    virtual void SendMouseButton(PointerButton button, bool release) = 0;

    virtual void Record(DesktopRequest kind, std::string_view window,
                        std::initializer_list<std::string_view> details) {
        (void)kind, (void)window, (void)details;
    }
};

}  // namespace corvane
