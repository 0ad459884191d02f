// The table of control types and what their items share: placing and words.
#include "dialog/control_types.h"

#include "dialog/item_params.h"
#include "dialog/styles.h"
#include "interp/interpreter.h"

namespace corvane {
namespace {

bool MatchWord(ControlSpec& spec, std::string_view param, std::span<const ControlWord> words) {
    for (const auto& [word, flag] : words) {
        if (EqualsIgnoringCase(param, word)) {
            spec.*flag = true;
            return true;
        }
    }
    return false;
}

// A style name or a word; false when the parameter is neither.
bool TakeStyleOrWord(ControlBuild& control, std::string_view param, bool colours, bool alignment,
                     std::span<const ControlWord> words) {
    return ApplyNamedStyle(control.in, param, control.spec.look, colours, alignment) ||
           MatchWord(control.spec, param, words);
}

}  // namespace

const ControlType& TypeOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Bitmap:
            return kBitmapType;
        case ControlKind::Text:
            return kTextType;
        case ControlKind::Status:
            return kStatusType;
        case ControlKind::Progress:
            return kProgressType;
        case ControlKind::Button:
            return kButtonType;
        case ControlKind::TaskIcon:
            return kTaskIconType;
        case ControlKind::Edit:
            return kEditType;
        case ControlKind::Check:
            return kCheckType;
        case ControlKind::Radio:
            return kRadioType;
        case ControlKind::List:
            return kListType;
        case ControlKind::Combo:
            return kComboType;
    }
    return kTextType;
}

bool PlaceControl(ControlBuild& control, int defaultWidth, int defaultHeight) {
    const std::string name = control.params.NextParam();
    if (!IsControlName(name)) {
        control.in.RunError = 23;
        return false;
    }
    if (control.in.DlgForm.FindComponent(name) >= 0) {
        control.in.RunError = 21;
        return false;
    }
    ControlSpec& spec = control.spec;
    spec.name = name;
    spec.top = control.params.NextIntParam(10);
    spec.left = control.params.NextIntParam(10);
    spec.width = control.params.NextIntParam(defaultWidth);
    spec.height = control.params.NextIntParam(defaultHeight);
    return true;
}

void ReadWords(ControlBuild& control, bool colours, bool alignment,
               std::span<const ControlWord> words) {
    while (!control.params.Empty()) {
        const std::string param = control.params.NextParam();
        if (param.empty()) continue;
        if (!TakeStyleOrWord(control, param, colours, alignment, words)) {
            control.in.RunError = 16;
            return;
        }
    }
}

void ReadStyleParam(ControlBuild& control, bool colours, bool alignment,
                    std::span<const ControlWord> words) {
    const std::string param = control.params.NextParam();
    if (!param.empty() && !TakeStyleOrWord(control, param, colours, alignment, words))
        control.in.RunError = 16;
}

bool LoadControlPicture(ControlRef control, const std::string& file) {
    const bool loaded = control.ui.LoadPicture(control.id, control.in.ResolveScriptFile(file));
    control.ui.SetVisible(control.id, loaded);
    return loaded;
}

}  // namespace corvane
