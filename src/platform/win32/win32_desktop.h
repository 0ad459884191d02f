#pragma once
// Other programs' windows through the window manager's own services, keystrokes with
// keybd_event and the keyboard layout's translation, mouse clicks with absolute events.
// zorer.exe and zorerc.exe wire it into their ports (win32_services.h).
#include <optional>

#include "platform/desktop.h"

namespace corvane {

class Win32Desktop : public Desktop {
public:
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
    std::optional<ScreenPoint> pointer_;  // where the last move put the mouse
};

}  // namespace corvane
