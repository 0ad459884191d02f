#pragma once
// The keys of keystroke texts on X11: the Windows virtual-key codes that the keystroke
// translator sends, as keysyms, and the characters of a text, whose keys the layout gives.
// A character's key is sent as its keycode, marked so that it never mixes with a
// virtual-key code, and carries whether AltGr (the third level) must be held for it.
#include <optional>

namespace corvane {

using KeySymbol = unsigned long;

// The keysym of a character byte: Latin-1 characters are their own keysyms, and the euro
// sign of the Windows code page is the euro keysym; NoSymbol (0) for control bytes.
KeySymbol CharacterKeySym(unsigned char character);
// The keysym of a Windows virtual-key code; NoSymbol for one without a key here.
KeySymbol VirtualKeySym(int virtualKey);

struct CharacterKeyCode {
    unsigned keycode;
    bool level3;
};

// The virtual key that stands for a keycode of the layout.
int CharacterKey(unsigned keycode, bool level3);
// The keycode a virtual key stands for; none for a Windows virtual-key code.
std::optional<CharacterKeyCode> CharacterKeyOf(int virtualKey);

}  // namespace corvane
