// What the Linux desktop runtime's ports compute without a display: the keys of keystroke
// texts on X11, and the saved dialog position in the registry store.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <X11/X.h>
#include <X11/keysym.h>

#include <filesystem>

#include "platform/posix/posix_registry.h"
#include "platform/posix/registry_settings.h"
#include "platform/x11/x11_keys.h"

namespace corvane {
namespace {

// Plain functions map characters and virtual-key codes to X11 keysyms, and a packed key value is
// taken apart again, all without a display connection. The registry test writes numbers through
// RegistrySettings into a PosixRegistry file, opens that file anew and reads them back, both as
// numbers and as raw bytes.
TEST(X11Keys, CharactersAreTheirLatin1Keysyms) {
    // Printable Latin-1 characters have their own code as keysym, so 0xE9 is XK_eacute. Control
    // characters have none, with 0x80 as the exception that gives the euro sign.
    const std::pair<unsigned char, KeySymbol> cases[] = {
        {'a', XK_a},       {'Z', XK_Z},        {' ', XK_space},     {'~', XK_asciitilde},
        {0xE9, XK_eacute}, {0xA7, XK_section}, {0x80, XK_EuroSign}, {0x1F, NoSymbol},
        {0x7F, NoSymbol},  {0x85, NoSymbol},
    };
    for (const auto& [character, symbol] : cases)
        EXPECT_EQ(CharacterKeySym(character), symbol) << int{character};
}

TEST(X11Keys, VirtualKeysAreTheirKeysyms) {
    // Letters give the small keysym, since Shift is a key of its own. The function keys run from
    // 0x70 to 0x7B, and 0x7C, one past F12, gives nothing.
    const std::pair<int, KeySymbol> cases[] = {
        {0x0D, XK_Return},  {0x09, XK_Tab},       {0x1B, XK_Escape}, {0x08, XK_BackSpace},
        {0x10, XK_Shift_L}, {0x11, XK_Control_L}, {0x12, XK_Alt_L},  {0x70, XK_F1},
        {0x7B, XK_F12},     {0x24, XK_Home},      {0x2E, XK_Delete}, {0x22, XK_Next},
        {'A', XK_a},        {'7', XK_7},          {0x01, NoSymbol},  {0x7C, NoSymbol},
    };
    for (const auto& [key, symbol] : cases)
        EXPECT_EQ(VirtualKeySym(key), symbol) << key;
}

TEST(X11Keys, CharacterKeysCarryTheirKeycodeAndAltGr) {
    // 0x41 is 65, which could also be a keycode, so a packed character key has to be
    // distinguishable from a plain code.
    EXPECT_FALSE(CharacterKeyOf(0x41));  // a virtual-key code
    const auto plain = CharacterKeyOf(CharacterKey(38, false));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->keycode, 38u);
    EXPECT_FALSE(plain->level3);
    // 255 is the highest keycode of X11, so the AltGr mark must not share its bits.
    const auto altGr = CharacterKeyOf(CharacterKey(255, true));
    ASSERT_TRUE(altGr);
    EXPECT_EQ(altGr->keycode, 255u);
    EXPECT_TRUE(altGr->level3);
}

TEST(RegistrySettings, NumbersLastInTheStoreAsDwordValues) {
    const auto directory =
        std::filesystem::temp_directory_path() / ("corvane-settings-" + std::to_string(::getpid()));
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    const std::string key = "Software\\Tellmarch\\Corvane\\2.0\\UserScripts\\app";
    {
        PosixRegistry store((directory / "r.db").string());
        RegistrySettings settings(store);
        EXPECT_FALSE(settings.ReadNumber(key, "Top"));
        settings.WriteNumber(key, "Top", 200);
        // As a signed number this is -10, a position left of the screen edge, and it must keep all
        // 32 bits.
        settings.WriteNumber(key, "Left", 0xFFFFFFF6u);
        store.WriteValue(RegistryRoot::CurrentUser, key, "Text", {registry_type::kString, "1"});
    }
    PosixRegistry store((directory / "r.db").string());
    RegistrySettings settings(store);
    EXPECT_EQ(settings.ReadNumber(key, "Top"), 200u);
    EXPECT_EQ(settings.ReadNumber(key, "Left"), 0xFFFFFFF6u);
    EXPECT_FALSE(settings.ReadNumber(key, "Text"));  // not a number value
    const auto stored = store.ReadValue(RegistryRoot::CurrentUser, key, "Top", 256);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->type, registry_type::kNumber);
    // 200 is 0xC8, stored lowest byte first. The length is given because the text would otherwise
    // end at the first zero byte.
    EXPECT_EQ(stored->data, std::string("\xC8\0\0\0", 4));
    std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace corvane
