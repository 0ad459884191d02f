#pragma once
// Every control type is a description: how its item is read, and how its value is set, read
// and cleared. The operations on controls by name look the type up here.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/dialog_ui.h"

namespace corvane {

class Interpreter;
class ItemParams;

// What the errors of the items name as the command that refused them.
inline constexpr std::string_view kDialogCreate = "DIALOG CREATE";

// One control being made by its item.
struct ControlBuild {
    Interpreter& in;
    ItemParams& params;
    ControlSpec& spec;
};

// A control by its id, for the value operations.
struct ControlRef {
    Interpreter& in;
    DialogUi& ui;
    int id;
    const ControlSpec& spec;
};

// A word a type accepts and the flag of the control it sets.
using ControlWord = std::pair<std::string_view, bool ControlSpec::*>;

// What a parameter of a control's item holds, in the order the type reads them. The build
// functions read them; tools that check scripts read this description of them.
enum class ParamKind {
    Name,          // an identifier that no other component of the dialog has (23, 21)
    StatusName,    // empty, or such an identifier, upper-cased (21)
    Number,        // an integer; an empty parameter or any other text gives the default
    Text,          // any text
    Style,         // empty, a style name or a word of the type (16); no more are read
    Words,         // all the rest, each empty, a style name or a word of the type (16)
    PictureWords,  // all the rest, each empty or a word of pictures (16)
};

struct ItemParam {
    std::string_view name;
    ParamKind kind;
};

// The common start of the placed types followed by their own parameters.
template <std::size_t count>
constexpr std::array<ItemParam, 5 + count> PlacedParams(const std::array<ItemParam, count>& own) {
    std::array<ItemParam, 5 + count> params{{{"name", ParamKind::Name},
                                             {"top", ParamKind::Number},
                                             {"left", ParamKind::Number},
                                             {"width", ParamKind::Number},
                                             {"height", ParamKind::Number}}};
    for (std::size_t i = 0; i < count; ++i)
        params[5 + i] = own[i];
    return params;
}

struct ControlType {
    ControlKind kind;
    bool takesFirstFocus;  // the first of these types is focused when the dialog shows
    bool windowed;         // can take the input focus
    void (*build)(ControlBuild& control);
    // After the window has the control: what needs the control itself (a picture, an icon).
    void (*added)(ControlRef control);
    void (*set)(ControlRef control, const std::string& value);
    // False when the type has no value (error 23).
    bool (*get)(ControlRef control, std::string& value);
    bool (*clear)(ControlRef control, bool selectedOnly);
    std::span<const ItemParam> params;
    std::span<const ControlWord> words = {};  // besides style names
};

const ControlType& TypeOf(ControlKind kind);

// The common start of the placed types: name, top, left, width and height. False when it
// failed; the error is set.
bool PlaceControl(ControlBuild& control, int defaultWidth, int defaultHeight);
// Gives the control its name: false, with error 23 or 21, when it is no control name or
// one the dialog has already.
bool TakeControlName(ControlBuild& control, const std::string& name);
// Sets error 16 for a parameter that is neither a style nor one of the item's words.
void FailItemWord(ControlBuild& control, std::string_view param);

// Reads the remaining parameters: empty ones are skipped, a style name gives its look
// (colours and alignment where the kind shows them), a word sets its flag; anything else
// fails with error 16. A style of a word's name hides the word.
void ReadWords(ControlBuild& control, bool colours, bool alignment,
               std::span<const ControlWord> words);
// One parameter that may be empty, a style name, or one of the words; further ones are left.
void ReadStyleParam(ControlBuild& control, bool colours, bool alignment,
                    std::span<const ControlWord> words = {});

// Loads a picture control's file, shows it when that worked and hides it otherwise.
bool LoadControlPicture(ControlRef control, const std::string& file);

// The types, in the files that make them, and their list for TypeOf: each type names its
// kind, so the list is in no particular order.
extern const ControlType kTextType, kStatusType, kProgressType, kButtonType, kEditType;
extern const ControlType kCheckType, kRadioType, kListType, kComboType;
extern const ControlType kBitmapType, kTaskIconType;
constexpr std::array kControlTypes{
    &kBitmapType, &kTextType,  &kStatusType, &kProgressType, &kButtonType, &kTaskIconType,
    &kEditType,   &kCheckType, &kRadioType,  &kListType,     &kComboType,
};
static_assert(kControlTypes.size() == kControlKinds.size());

}  // namespace corvane
