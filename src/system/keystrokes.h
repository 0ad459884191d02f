#pragma once
// Keystroke texts: each byte is a key to type or a modifier to press or release. The
// translator turns bytes into key events; SendKeys types a text into a window.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/desktop.h"

namespace corvane {

class Interpreter;

inline constexpr int kVirtualKeyShift = 0x10, kVirtualKeyCtrl = 0x11, kVirtualKeyAlt = 0x12;

struct KeyEvent {
    int virtualKey;
    bool release;
    bool operator==(const KeyEvent&) const = default;
};

// Turns the bytes of a keystroke text, one at a time, into key events. It remembers which
// modifiers the modifier codes hold down: while any is held, characters are typed without
// the modifiers the keyboard layout asks for.
class KeystrokeTranslator {
public:
    using ScanCharacter = std::function<std::optional<KeyScan>(unsigned char)>;
    explicit KeystrokeTranslator(ScanCharacter scan) : scan_(std::move(scan)) {}
    // Appends the events of one byte to out.
    void Translate(unsigned char byte, std::vector<KeyEvent>& out);

private:
    ScanCharacter scan_;
    unsigned heldModifiers_ = 0;  // one bit each for SHIFT, CTRL and ALT
};

// Waits the given milliseconds while letting the platform process waiting messages.
void PauseProcessingMessages(Interpreter& in, int milliseconds);

// Activates the named window and types the text into it, waiting KeyDelay milliseconds
// before each byte; false when there is no such window. Every key it pressed is up again
// when it returns or throws, whether or not the text released it.
bool SendKeys(Interpreter& in, std::string_view windowName, std::string_view text);

}  // namespace corvane
