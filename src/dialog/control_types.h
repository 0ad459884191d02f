#pragma once
// Every control type is a description: how its item is read, and how its value is set, read
// and cleared. The operations on controls by name look the type up here.
#include <initializer_list>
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

// A word a type accepts and the flag of the control it sets.
using ControlWord = std::pair<std::string_view, bool ControlSpec::*>;

// Reads the remaining parameters: empty ones are skipped, a style name gives its look
// (colours and alignment where the kind shows them), a word sets its flag; anything else
// fails with error 16. A style of a word's name hides the word.
void ReadWords(ControlBuild& control, bool colours, bool alignment,
               std::initializer_list<ControlWord> words);
// One parameter that may be empty, a style name, or one of the words; further ones are left.
void ReadStyleParam(ControlBuild& control, bool colours, bool alignment,
                    std::initializer_list<ControlWord> words);

// Loads a picture control's file, shows it when that worked and hides it otherwise.
bool LoadControlPicture(ControlRef control, const std::string& file);

// The types, in the files that make them.
extern const ControlType kTextType, kStatusType, kProgressType, kButtonType, kEditType;
extern const ControlType kCheckType, kRadioType, kListType, kComboType;
extern const ControlType kBitmapType, kTaskIconType;

}  // namespace corvane
