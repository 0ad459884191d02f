#pragma once
// The desktop where other programs' windows cannot be reached (a Wayland session, the console
// runtime): every window is missing, as a window that does not exist, and nothing is typed
// or clicked.
#include "platform/desktop.h"

namespace corvane {

class UnreachableDesktop : public Desktop {
public:
    WindowId FindByTitle(const std::string&) override { return kNoWindow; }
    WindowId FindByClass(const std::string&) override { return kNoWindow; }
    bool Exists(WindowId) override { return false; }
    std::vector<WindowId> Descendants(WindowId) override { return {}; }
    std::string Text(WindowId) override { return {}; }
    std::string ClassName(WindowId) override { return {}; }
    void SetText(WindowId, const std::string&) override {}
    ScreenRect Rectangle(WindowId) override { return {}; }
    int ShowState(WindowId) override { return 0; }
    bool IsMinimized(WindowId) override { return false; }
    void Show(WindowId, WindowShow) override {}
    void BringToForeground(WindowId) override {}
    void MakeTopmost(WindowId) override {}
    void Place(WindowId, const ScreenRect&) override {}
    void Close(WindowId) override {}
    WindowId Foreground() override { return kNoWindow; }
    WindowId WindowAt(ScreenPoint) override { return kNoWindow; }
    ScreenPoint ScreenSize() override { return {}; }
    std::optional<KeyScan> ScanCharacter(unsigned char) override { return std::nullopt; }
    void SendKey(int, bool) override {}
    void MoveMouse(ScreenPoint) override {}
    void SendMouseButton(PointerButton, bool) override {}
};

}  // namespace corvane
