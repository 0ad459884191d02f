/*
 * Translates in two directions that meet in one int, the virtual key. Character bytes and Windows
 * virtual-key codes become keysyms by range checks and a table, and a code with no match gives
 * NoSymbol. A layout keycode is instead packed by CharacterKey and unpacked by CharacterKeyOf,
 * which returns nothing for an unmarked value, so a caller can tell both kinds apart before it
 * turns to VirtualKeySym.
 */
#include "platform/x11/x11_keys.h"

#include <X11/X.h>
#include <X11/keysym.h>

#include <array>
#include <utility>

namespace corvane {
namespace {

// Both marks lie above the low byte that holds the keycode, so neither the keycode nor a one-byte
// virtual-key code can set them by chance.
constexpr int kCharacterKeyMark = 0x10000;
constexpr int kLevel3Mark = 0x20000;
constexpr int kKeycodeMask = 0xFF;
constexpr unsigned char kWindowsEuro = 0x80;

constexpr std::array<std::pair<int, KeySymbol>, 21> kVirtualKeys{{
    {0x08, XK_BackSpace}, {0x09, XK_Tab},       {0x0C, XK_Clear}, {0x0D, XK_Return},
    {0x10, XK_Shift_L},   {0x11, XK_Control_L}, {0x12, XK_Alt_L}, {0x13, XK_Pause},
    {0x14, XK_Caps_Lock}, {0x1B, XK_Escape},    {0x20, XK_space}, {0x21, XK_Prior},
    {0x22, XK_Next},      {0x23, XK_End},       {0x24, XK_Home},  {0x25, XK_Left},
    {0x26, XK_Up},        {0x27, XK_Right},     {0x28, XK_Down},  {0x2D, XK_Insert},
    {0x2E, XK_Delete},
}};

constexpr int kFirstFunctionKey = 0x70, kLastFunctionKey = 0x7B;

}  // namespace

KeySymbol CharacterKeySym(unsigned char character) {
    if (character == kWindowsEuro) return XK_EuroSign;
    if ((character >= 0x20 && character <= 0x7E) || character >= 0xA0) return character;
    return NoSymbol;
}

KeySymbol VirtualKeySym(int virtualKey) {
    for (const auto& [key, symbol] : kVirtualKeys) {
        if (key == virtualKey) return symbol;
    }
    // Function keysyms are consecutive: 0x7B is 11 past 0x70 and gives XK_F1 + 11, which is
    // XK_F12.
    if (virtualKey >= kFirstFunctionKey && virtualKey <= kLastFunctionKey)
        return XK_F1 + static_cast<KeySymbol>(virtualKey - kFirstFunctionKey);
    if (virtualKey >= '0' && virtualKey <= '9') return static_cast<KeySymbol>(virtualKey);
    // Letter keys go by their unshifted, lower-case keysym: 'A' (65) becomes 97, 'a'.
    if (virtualKey >= 'A' && virtualKey <= 'Z') return static_cast<KeySymbol>(virtualKey + 32);
    return NoSymbol;
}

// Keycode 38 (0x26) with level3 gives 0x30026, and without it 0x10026.
int CharacterKey(unsigned keycode, bool level3) {
    return kCharacterKeyMark | (level3 ? kLevel3Mark : 0) |
           static_cast<int>(keycode & kKeycodeMask);
}

std::optional<CharacterKeyCode> CharacterKeyOf(int virtualKey) {
    if ((virtualKey & kCharacterKeyMark) == 0) return std::nullopt;
    return CharacterKeyCode{static_cast<unsigned>(virtualKey & kKeycodeMask),
                            (virtualKey & kLevel3Mark) != 0};
}

}  // namespace corvane
