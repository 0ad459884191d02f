#pragma once
// The console runtime has no desktop: no window is ever found, and every request a script
// makes of another window becomes one transcript line showing what would have been sent.
#include "platform/headless/unreachable_desktop.h"

namespace corvane {

class ConsoleDesktop : public UnreachableDesktop {
public:
    void Record(DesktopRequest kind, std::string_view window,
                std::initializer_list<std::string_view> details) override;
};

// A keystroke text as the transcript shows it: escaped like every field, with each key code
// written as \{NAME}: \{F1} to \{F12}, \{HOME} ... \{DEL}, \{SHIFT} and \{/SHIFT} for the
// press and release of a modifier, likewise CTRL and ALT.
std::string KeystrokeTranscript(std::string_view text);

}  // namespace corvane
