// Dialog item reading: colour words, item parameters and radio options.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialog/item_params.h"
#include "dialog/radio_options.h"
#include "dialog/styles.h"

namespace corvane {
namespace {

// Three small readers of dialog texts are tested on their own, without a dialog: the colour
// lookup, the parameter reader that hands out one field after another, and the splitter of radio
// options. The parameter reader keeps its place between calls, so the order of the calls in its
// test is part of what is tested.
TEST(ColourByName, WordsAndTheirBeginnings) {
    const struct {
        const char* word;
        std::optional<std::uint32_t> colour;
    } cases[] = {
        {"BACKGRND", 0x8000000F},
        {"foregrnd", 0x00000000},
        {"Red", 0x000000FF},
        {"DKRED", 0x00000080},
        {"WHITE", 0x00FFFFFF},
        {"LTBLUE", 0x00FF0000},
        // A word that only begins a colour name is the first colour it begins.
        {"GREEN", 0x00008000},
        {"BLUE", 0x00800000},
        {"BACK", 0x8000000F},
        {"YEL", 0x0000FFFF},
        {"", std::nullopt},
        {"PURPLE", std::nullopt},
        {"DKREDX", std::nullopt},
    };
    for (const auto& [word, colour] : cases)
        EXPECT_EQ(ColourByName(word), colour) << word;
}

TEST(ItemParams, ReadsInOrderWithDefaults) {
    ItemParams params("a; b ;;12;x;rest;of;it");
    EXPECT_EQ(params.NextParam(), "a");
    EXPECT_EQ(params.NextParamOr("none"), "b");
    EXPECT_EQ(params.NextParamOr("none"), "none");
    EXPECT_EQ(params.NextIntParam(5), 12);
    // The x is used up although the default is returned, which is why Rest starts at the field
    // after it.
    EXPECT_EQ(params.NextIntParam(5), 5);  // not a number
    EXPECT_EQ(params.Rest(), "rest;of;it");
    EXPECT_TRUE(params.Empty());
    EXPECT_EQ(params.NextParam(), "");
    EXPECT_EQ(params.NextIntParam(-1), -1);
}

TEST(SplitOptions, BarsAndTheLongLastOption) {
    const std::string long98(98, 'a');
    const struct {
        std::string text;
        std::vector<std::string> options;
    } cases[] = {
        {"One|Two|Three", {"One", "Two", "Three"}},
        {"", {""}},
        {"One||", {"One", "", ""}},
        {long98, {long98}},
        {long98 + "b", {long98}},
        {long98 + "bc", {long98, "c"}},
        {long98 + "b" + long98 + "bc", {long98, long98, "c"}},
    };
    for (const auto& [text, options] : cases) {
        std::vector<std::string> split;
        SplitOptions(text, split);
        EXPECT_EQ(split, options) << text;
    }
}

}  // namespace
}  // namespace corvane
