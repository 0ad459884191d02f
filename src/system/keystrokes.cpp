#include "system/keystrokes.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "interp/interpreter.h"
#include "platform/clock.h"
#include "platform/user_interface.h"
#include "system/window_control.h"

namespace corvane {
namespace {

// These starts divide the top of the byte range: 228 to 239 are F1 to F12, 240 to 249 the ten
// cursor keys, and 250 to 255 press and release pairs for the three modifiers.
constexpr int kFirstFunctionKey = 228, kFirstCursorKey = 240, kFirstModifierCode = 250;
constexpr int kFunctionKeyOffset = 116;  // F1 (code 228) is virtual key 112
// HOME, END, UP, DOWN, LEFT, RIGHT, PGUP, PGDN, INS, DEL.
constexpr std::array<int, 10> kCursorKeys{0x24, 0x23, 0x26, 0x28, 0x25,
                                          0x27, 0x21, 0x22, 0x2D, 0x2E};
constexpr std::array<int, 3> kModifierKeys{kVirtualKeyShift, kVirtualKeyCtrl, kVirtualKeyAlt};
constexpr int kShiftBit = 1, kCtrlBit = 2, kAltBit = 4;

// The modifiers a shift state asks for, in the order they are pressed.
std::array<int, 3> ModifiersOf(int shiftState, int& count) {
    std::array<int, 3> keys{};
    count = 0;
    if ((shiftState & kShiftBit) != 0) keys[static_cast<std::size_t>(count++)] = kVirtualKeyShift;
    if ((shiftState & kCtrlBit) != 0) keys[static_cast<std::size_t>(count++)] = kVirtualKeyCtrl;
    if ((shiftState & kAltBit) != 0) keys[static_cast<std::size_t>(count++)] = kVirtualKeyAlt;
    return keys;
}

// The keys one SEND holds down. However the send ends (after its last byte, with a text
// that presses a modifier and never releases it, or cut short by an error on the way), the
// keys still down are released in the reverse order of their presses: a key left held on
// the desktop would modify every key the user types afterwards.
class HeldKeys {
public:
    explicit HeldKeys(Desktop& desktop) : desktop_(desktop) {}
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;
    ~HeldKeys() {
        for (auto key = down_.rbegin(); key != down_.rend(); ++key) {
            // A release that fails leaves the others to be released all the same.
            try {
                desktop_.SendKey(*key, true);
            } catch (...) {
            }
        }
    }

    // A key counts as down from before its press is sent until its release has been sent.
    void Send(const KeyEvent& event) {
        const auto down = std::find(down_.begin(), down_.end(), event.virtualKey);
        if (!event.release) {
            if (down == down_.end()) down_.push_back(event.virtualKey);
            desktop_.SendKey(event.virtualKey, false);
            return;
        }
        desktop_.SendKey(event.virtualKey, true);
        if (down != down_.end()) down_.erase(down);
    }

private:
    Desktop& desktop_;
    std::vector<int> down_;
};

}  // namespace

void KeystrokeTranslator::Translate(unsigned char byte, std::vector<KeyEvent>& out) {
    if (byte >= kFirstModifierCode) {
        // Even codes press and odd ones release: 253 is odd and (253 - 250) / 2 is 1, so it
        // releases CTRL and clears bit 2 of heldModifiers_.
        const bool release = (byte & 1) != 0;
        const int modifier = (byte - kFirstModifierCode) / 2;
        out.push_back({kModifierKeys[static_cast<std::size_t>(modifier)], release});
        const unsigned bit = 1U << modifier;
        heldModifiers_ = release ? heldModifiers_ & ~bit : heldModifiers_ | bit;
        return;
    }
    // A byte below the blank keeps this value and is sent as the virtual key of the same number,
    // so 13 types Return.
    KeyScan key{byte, 0};
    if (byte >= kFirstCursorKey) {
        key.virtualKey = kCursorKeys[static_cast<std::size_t>(byte - kFirstCursorKey)];
    } else if (byte >= kFirstFunctionKey) {
        key.virtualKey = byte - kFunctionKeyOffset;
    } else if (byte >= ' ') {
        const std::optional<KeyScan> scanned = scan_(byte);
        if (!scanned) return;  // the keyboard layout has no key for it: nothing is typed
        key = *scanned;
    }
    int count = 0;
    // With a modifier held, the layout's own shift state counts as 0, so count is 0 and the key
    // goes out alone.
    const std::array<int, 3> modifiers =
        ModifiersOf(heldModifiers_ != 0 ? 0 : key.shiftState, count);
    for (int i = 0; i < count; ++i)
        out.push_back({modifiers[static_cast<std::size_t>(i)], false});
    out.push_back({key.virtualKey, false});
    out.push_back({key.virtualKey, true});
    // Releases in the reverse of the pressing order, so the modifiers nest around the key.
    for (int i = count; i-- > 0;)
        out.push_back({modifiers[static_cast<std::size_t>(i)], true});
}

void PauseProcessingMessages(Interpreter& in, int milliseconds) {
    if (milliseconds <= 0) return;
    // Unsigned 32-bit subtraction gives the elapsed time even if the counter wraps: from
    // 0xFFFFFFF0 to 0x10 is 32.
    const std::uint32_t start = in.ports.clock.Ticks();
    do {
        in.ports.ui.ProcessMessages();
        in.ports.clock.Sleep(1);
    } while (static_cast<std::int64_t>(in.ports.clock.Ticks() - start) < milliseconds);
}

bool SendKeys(Interpreter& in, std::string_view windowName, std::string_view text) {
    Desktop& desktop = in.ports.desktop;
    desktop.Record(DesktopRequest::Keys, windowName, {text});
    if (!ActivateWindow(desktop, FindScriptWindow(in, windowName))) return false;
    KeystrokeTranslator translator(
        [&desktop](unsigned char c) { return desktop.ScanCharacter(c); });
    HeldKeys held(desktop);
    std::vector<KeyEvent> events;
    for (const char c : text) {
        PauseProcessingMessages(in, in.KeyDelay);
        events.clear();
        translator.Translate(static_cast<unsigned char>(c), events);
        for (const KeyEvent& event : events)
            held.Send(event);
    }
    return true;
}

}  // namespace corvane
