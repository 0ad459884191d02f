// Pictures and the notification-area icon.
#include "dialog/control_types.h"
#include "dialog/dialog_words.h"
#include "dialog/item_params.h"
#include "interp/interpreter.h"

namespace corvane {
namespace {

constexpr std::size_t kTipParamLength = 255;
constexpr std::size_t kToolTipLength = 64;

void BuildBitmap(ControlBuild& control) {
    if (!PlaceControl(control, 0, 0)) return;
    ControlSpec& spec = control.spec;
    DialogForm& form = control.in.DlgForm;
    spec.file = control.params.NextParam();
    while (!control.params.Empty()) {
        std::string word = control.params.NextParam();
        if (word.empty()) continue;
        UpperCase(word);
        switch (FirstPosition(kPictureWords.packed, word)) {
            case kPictureWords.PositionOf("CLICK"):
                spec.click = true;
                break;
            case kPictureWords.PositionOf("HAND"):
                spec.click = true;
                form.BitmapCursor = PictureCursor::Hand;
                break;
            case kPictureWords.PositionOf("CROSS"):
                spec.click = true;
                form.BitmapCursor = PictureCursor::Cross;
                break;
            case kPictureWords.PositionOf("STRETCH"):
                spec.stretch = true;
                break;
            default:
                control.in.RunError = 16;
                return;
        }
    }
    spec.cursor = spec.click ? form.BitmapCursor : PictureCursor::Arrow;
}

void BitmapAdded(ControlRef control) {
    if (!control.spec.file.empty()) LoadControlPicture(control, control.spec.file);
}

void SetBitmap(ControlRef control, const std::string& value) {
    control.in.NumberValid = LoadControlPicture(control, value);
}

bool HasNoValue(ControlRef, std::string&) {
    return false;
}

bool HideBitmap(ControlRef control, bool) {
    control.ui.SetVisible(control.id, false);
    return true;
}

void BuildTaskIcon(ControlBuild& control) {
    const std::string name = control.params.NextParam();
    if (!IsControlName(name)) {
        control.in.RunError = 23;
        return;
    }
    if (control.in.DlgForm.FindComponent(name) >= 0) {
        control.in.RunError = 21;
        return;
    }
    control.spec.name = name;
    control.spec.file = control.params.NextParam();
    control.spec.text =
        control.params.NextParam().substr(0, kTipParamLength).substr(0, kToolTipLength);
}

void TaskIconAdded(ControlRef control) {
    const std::string& file = control.spec.file;
    const std::string path = file.empty() ? file : control.in.ResolveScriptFile(file);
    if (!control.ui.LoadTrayIcon(control.id, path)) control.in.RunError = 20;
    control.ui.SetIconActive(control.id, true);
}

void SetTip(ControlRef control, const std::string& value) {
    control.ui.SetIconTip(control.id, value.substr(0, kToolTipLength));
}

bool CannotClear(ControlRef, bool) {
    return false;
}

}  // namespace

const ControlType kBitmapType{ControlKind::Bitmap, false,     false,      BuildBitmap,
                              BitmapAdded,         SetBitmap, HasNoValue, HideBitmap};
const ControlType kTaskIconType{ControlKind::TaskIcon, true,   true,       BuildTaskIcon,
                                TaskIconAdded,         SetTip, HasNoValue, CannotClear};

}  // namespace corvane
