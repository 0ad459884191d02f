#pragma once
// A desktop for in-process tests: a few windows the test sets up, a keyboard layout of
// letters, digits, the blank and "@" (with Ctrl and Alt, as on layouts with AltGr), and a
// log of everything done to the windows and of every key event sent.
#include <map>
#include <string>
#include <vector>

#include "base/text.h"
#include "platform/desktop.h"

namespace corvane::testing {

struct FakeWindow {
    std::string title;
    std::string className;
    // kNoWindow marks a top-level window; only those are found by title or class.
    WindowId parent = kNoWindow;
    ScreenRect rect{100, 50, 500, 350};
    int showState = 1;
};

// What a failing key event throws.
struct KeyEventFailed {};

class FakeDesktop : public Desktop {
public:
    std::map<WindowId, FakeWindow> windows;  // in the order of their ids
    WindowId foreground = kNoWindow;
    std::vector<std::string> log;
    std::vector<std::string> keys;  // "+16" for a press of virtual key 16, "-16" for its release
    // The number of key events after which the next one fails (once), as when the display
    // goes away; none when negative.
    int failingKey = -1;

    // The map is walked in id order, so of several matching windows the one with the lowest id
    // wins.
    WindowId FindByTitle(const std::string& title) override {
        for (const auto& [id, w] : windows) {
            if (w.parent == kNoWindow && EqualsIgnoringCase(w.title, title)) return id;
        }
        return kNoWindow;
    }
    WindowId FindByClass(const std::string& className) override {
        for (const auto& [id, w] : windows) {
            if (w.parent == kNoWindow && EqualsIgnoringCase(w.className, className)) return id;
        }
        return kNoWindow;
    }
    bool Exists(WindowId window) override { return windows.contains(window); }
    std::vector<WindowId> Descendants(WindowId window) override {
        std::vector<WindowId> found;
        for (const auto& [id, w] : windows) {
            // Climbs from each window towards its top-level ancestor, so grandchildren count too
            // and the window itself does not. Parent links must not form a cycle, or the climb
            // never ends.
            for (WindowId up = w.parent; up != kNoWindow; up = windows[up].parent) {
                if (up == window) {
                    found.push_back(id);
                    break;
                }
            }
        }
        return found;
    }

    // Indexing the map with an unknown id adds a default window under it, and Exists is true for
    // that id from then on.
    std::string Text(WindowId window) override { return windows[window].title; }
    std::string ClassName(WindowId window) override { return windows[window].className; }
    void SetText(WindowId window, const std::string& text) override {
        windows[window].title = text;
        Log("text", window, text);
    }
    ScreenRect Rectangle(WindowId window) override { return windows[window].rect; }
    int ShowState(WindowId window) override { return windows[window].showState; }
    // Show does not touch showState, so this changes only when the test sets the field to 2.
    bool IsMinimized(WindowId window) override { return windows[window].showState == 2; }

    void Show(WindowId window, WindowShow how) override {
        // Indexed by the value of WindowShow, so the names must stay in the order of its
        // enumerators.
        static constexpr const char* kNames[] = {"hide", "normal", "minimized", "maximized",
                                                 "restore"};
        Log("show", window, kNames[static_cast<int>(how)]);
    }
    void BringToForeground(WindowId window) override {
        foreground = window;
        Log("foreground", window, "");
    }
    void MakeTopmost(WindowId window) override { Log("topmost", window, ""); }
    void Place(WindowId window, const ScreenRect& r) override {
        windows[window].rect = r;
        Log("place", window,
            std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
                "," + std::to_string(r.bottom));
    }
    void Close(WindowId window) override { Log("close", window, ""); }

    WindowId Foreground() override { return foreground; }
    // Ignores the rectangles: (5, 5) gives id 1 even if the map has no such window, (-1, 5) gives
    // none.
    WindowId WindowAt(ScreenPoint point) override { return point.x >= 0 ? 1 : kNoWindow; }
    ScreenPoint ScreenSize() override { return {1024, 768}; }

    std::optional<KeyScan> ScanCharacter(unsigned char c) override {
        if (c >= 'a' && c <= 'z') return KeyScan{c - 'a' + 'A', 0};
        if (c >= 'A' && c <= 'Z') return KeyScan{c, 1};
        if ((c >= '0' && c <= '9') || c == ' ') return KeyScan{c, 0};
        if (c == '@') return KeyScan{'Q', 6};
        return std::nullopt;
    }
    void SendKey(int virtualKey, bool release) override {
        if (static_cast<int>(keys.size()) == failingKey) {
            failingKey = -1;
            throw KeyEventFailed{};
        }
        keys.push_back((release ? "-" : "+") + std::to_string(virtualKey));
    }
    void MoveMouse(ScreenPoint p) override {
        log.push_back("mouse " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    void SendMouseButton(PointerButton button, bool release) override {
        log.push_back(std::string(button == PointerButton::Left ? "left" : "right") +
                      (release ? " up" : " down"));
    }

private:
    void Log(const char* what, WindowId window, const std::string& detail) {
        // An empty detail adds no trailing blank: "close 3", but "show 3 hide".
        log.push_back(std::string(what) + " " + std::to_string(window) +
                      (detail.empty() ? "" : " " + detail));
    }
};

}  // namespace corvane::testing
