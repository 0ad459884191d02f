// STYLE items, the style table and the sixteen colour words.
#include "dialog/styles.h"

#include <array>
#include <string>

#include "dialog/control_types.h"
#include "dialog/dialog_state.h"
#include "dialog/item_params.h"
#include "interp/interpreter.h"

namespace corvane {
namespace {

// Each word fills a slot of eight characters, padded with blanks, and its slot number is also its
// index in kColours: BROWN starts at offset 40, slot 5, and has the value 0x00008080. The two
// tables must keep the same order.
constexpr std::string_view kColourNames =
    "BACKGRNDFOREGRNDBLACK   DKRED   DKGREEN BROWN   DKBLUE  MAGENTA GRAY    SILVER  RED     "
    "LTGREEN YELLOW  LTBLUE  CYAN    WHITE   ";
constexpr std::size_t kColourSlot = 8;
constexpr std::array<std::uint32_t, 16> kColours{
    0x8000000F, 0x00000000, 0x00000000, 0x00000080, 0x00008000, 0x00008080, 0x00800000, 0x00800080,
    0x00808080, 0x00C0C0C0, 0x000000FF, 0x0000FF00, 0x0000FFFF, 0x00FF0000, 0x00FFFF00, 0x00FFFFFF,
};
constexpr std::int32_t kSmallestSize = 7;

TextAlignment AlignmentOf(char flag, TextAlignment current) {
    switch (flag) {
        case 'L':
            return TextAlignment::Left;
        case 'R':
            return TextAlignment::Right;
        case 'C':
            return TextAlignment::Centre;
        default:
            return current;
    }
}

}  // namespace

std::optional<std::uint32_t> ColourByName(std::string_view word) {
    std::string upper(word);
    UpperCase(upper);
    if (upper.empty()) return std::nullopt;
    // Whole words are tried first, because the search below would find RED inside DKRED, at
    // position 27, and give slot 3.
    for (std::size_t slot = 0; slot < kColours.size(); ++slot) {
        if (TrimControls(kColourNames.substr(slot * kColourSlot, kColourSlot)) == upper)
            return kColours[slot];
    }
    // A part of a word is accepted too: MAG is found at position 57, counted from 1, and 57 / 8
    // gives slot 7, MAGENTA. Position 0 means not found but would also divide to slot 0, hence the
    // separate test.
    const std::size_t slot =
        static_cast<std::size_t>(FirstPosition(kColourNames, upper)) / kColourSlot;
    if (FirstPosition(kColourNames, upper) == 0 || slot >= kColours.size()) return std::nullopt;
    return kColours[slot];
}

// Each pass reads six parameters in a fixed order: name, font, size, flags, background,
// foreground. An empty name ends the item, and so does the end of the text. A failure drops the
// style being read but keeps the ones added before it.
void StyleItem(Interpreter& in, ItemParams& params) {
    DialogForm& form = FormOf(in);
    for (;;) {
        std::string name = params.NextParam();
        UpperCase(name);
        if (name.empty()) return;
        // Cut before the lookup, so two names that agree in their first 16 characters count as the
        // same style.
        name.resize(std::min(name.size(), kStyleNameLength));
        if (form.FindStyle(name) != nullptr) {
            in.Fail(RunErrorCode::StyleDefinedTwice, kDialogCreate,
                    [&] { return "the style " + Quoted(name) + " is defined twice"; });
            return;
        }
        // "HEAD;;10;BC" makes a bold, centred style in MS Sans Serif 10 with the BACKGRND and
        // FOREGRND colours.
        StyleRecord style;
        style.name = name;
        style.font = params.NextParamOr("MS Sans Serif").substr(0, kFontNameLength);
        style.size = params.NextIntParam(8);
        std::string flags = params.NextParam();
        const std::string backgroundWord = params.NextParamOr("BACKGRND");
        const std::string foregroundWord = params.NextParamOr("FOREGRND");
        const std::optional<std::uint32_t> background = ColourByName(backgroundWord);
        const std::optional<std::uint32_t> foreground = ColourByName(foregroundWord);
        UpperCase(flags);
        for (const char flag : flags) {
            style.bold = style.bold || flag == 'B';
            style.italic = style.italic || flag == 'I';
            // Letters other than L, R and C keep the alignment so far, so the last of these three
            // wins.
            style.alignment = AlignmentOf(flag, style.alignment);
        }
        if (!background || !foreground) {
            in.Fail(RunErrorCode::UnknownWord, kDialogCreate, [&] {
                return Quoted(background ? foregroundWord : backgroundWord) + " is no colour";
            });
            return;
        }
        if (style.size < kSmallestSize) {
            in.Fail(RunErrorCode::UnknownWord, kDialogCreate,
                    [&] { return "the font size " + std::to_string(style.size) + " is below 7"; });
            return;
        }
        style.background = *background;
        style.foreground = *foreground;
        form.StyleTable.push_back(std::move(style));
    }
}

bool ApplyNamedStyle(Interpreter& in, std::string_view name, ControlLook& look, bool colours,
                     bool alignment) {
    const StyleRecord* style = FormOf(in).FindStyle(name);
    if (style == nullptr) return false;
    look.styleName = style->name;
    // The two flags only record what the caller asked for; the colour and alignment values below
    // are copied either way.
    look.colours = colours;
    look.alignment = alignment;
    look.background = style->background;
    look.foreground = style->foreground;
    look.font = style->font;
    look.size = style->size;
    // Bold and italic already set in the look stay set: the style can add them but not remove
    // them.
    look.bold = look.bold || style->bold;
    look.italic = look.italic || style->italic;
    look.align = style->alignment;
    return true;
}

}  // namespace corvane
