#pragma once
// Other programs' windows on an X11 desktop, through the window manager's EWMH and ICCCM
// properties and requests, and the keyboard and mouse through the XTest extension. A
// window's id is its client window (the one with WM_STATE), never the manager's frame.
#include <memory>

#include "platform/desktop.h"

struct _XDisplay;

namespace corvane {

class X11Desktop : public Desktop {
public:
    // Opens its own connection to the display named by DISPLAY; without one every window
    // is missing and nothing is typed or clicked.
    X11Desktop();
    ~X11Desktop() override;
    X11Desktop(const X11Desktop&) = delete;
    X11Desktop& operator=(const X11Desktop&) = delete;

    WindowId FindByTitle(const std::string& title) override;
    WindowId FindByClass(const std::string& className) override;
    bool Exists(WindowId window) override;
    std::vector<WindowId> Descendants(WindowId window) override;

    std::string Text(WindowId window) override;
    std::string ClassName(WindowId window) override;
    void SetText(WindowId window, const std::string& text) override;
    ScreenRect Rectangle(WindowId window) override;
    int ShowState(WindowId window) override;
    bool IsMinimized(WindowId window) override;

    void Show(WindowId window, WindowShow how) override;
    void BringToForeground(WindowId window) override;
    void MakeTopmost(WindowId window) override;
    void Place(WindowId window, const ScreenRect& rect) override;
    void Close(WindowId window) override;

    WindowId Foreground() override;
    WindowId WindowAt(ScreenPoint point) override;
    ScreenPoint ScreenSize() override;

    std::optional<KeyScan> ScanCharacter(unsigned char character) override;
    void SendKey(int virtualKey, bool release) override;
    void MoveMouse(ScreenPoint absolute) override;
    void SendMouseButton(PointerButton button, bool release) override;

private:
    class Connection;
    std::unique_ptr<Connection> x_;
};

}  // namespace corvane
