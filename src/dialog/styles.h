#pragma once
// Named styles and colour words of the dialog.
#include <cstdint>
#include <optional>
#include <string_view>

namespace corvane {

class Interpreter;
class ItemParams;
struct ControlLook;

// The colour a colour word names, or nothing when it names none.
std::optional<std::uint32_t> ColourByName(std::string_view word);

// The STYLE item: defines one or more styles into the dialog's style table.
void StyleItem(Interpreter& in, ItemParams& params);

// Fills the look of a control from the named style, if the dialog has one of that name:
// the colours and the alignment only where the kind shows them.
bool ApplyNamedStyle(Interpreter& in, std::string_view name, ControlLook& look, bool colours,
                     bool alignment);

}  // namespace corvane
