#pragma once
// The console runtime has no desktop: no window is ever found, and every request a script
// makes of another window becomes one transcript line showing what would have been sent.
#include "platform/desktop.h"

namespace corvane {

class ConsoleDesktop : public Desktop {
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

    void Record(DesktopRequest kind, std::string_view window,
                std::initializer_list<std::string_view> details) override;
};

// A keystroke text as the transcript shows it: escaped like every field, with each key code
// written as \{NAME}: \{F1} to \{F12}, \{HOME} ... \{DEL}, \{SHIFT} and \{/SHIFT} for the
// press and release of a modifier, likewise CTRL and ALT.
std::string KeystrokeTranscript(std::string_view text);

}  // namespace corvane
