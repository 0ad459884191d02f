// Pictures and the notification-area icon.
#include <array>

#include "dialog/control_types.h"
#include "dialog/dialog_state.h"
#include "dialog/dialog_words.h"
#include "dialog/item_params.h"
#include "interp/interpreter.h"

namespace corvane {
namespace {

constexpr std::size_t kTipParamLength = 255;
// Limit on the tip both when the icon is built and when SetTip changes it.
constexpr std::size_t kToolTipLength = 64;

constexpr auto kBitmapParams =
    PlacedParams<2>({{{"file", ParamKind::Text}, {"words", ParamKind::PictureWords}}});
constexpr std::array<ItemParam, 3> kTaskIconParams{
    {{"name", ParamKind::Name}, {"icon file", ParamKind::Text}, {"tip", ParamKind::Text}}};

// What the words of a BITMAP item do; HAND and CROSS set the cursor of the pictures that
// follow as well.
void Clickable(ControlSpec& spec, DialogForm&) {
    spec.click = true;
}

// One instance is made per cursor, so the word table can hold plain function pointers. The choice
// is kept in the form and stays for later pictures until another cursor word or the next Create,
// which resets it to the arrow.
template <PictureCursor cursor>
void ClickableWith(ControlSpec& spec, DialogForm& form) {
    spec.click = true;
    form.BitmapCursor = cursor;
}

void Stretched(ControlSpec& spec, DialogForm&) {
    spec.stretch = true;
}

// Ties each picture word to its action; BuildBitmap finds the entry by the word's position in the
// packed list.
constexpr auto kWords = kPictureWords.Bind<void (*)(ControlSpec&, DialogForm&)>({
    {"CLICK", Clickable},
    {"HAND", ClickableWith<PictureCursor::Hand>},
    {"CROSS", ClickableWith<PictureCursor::Cross>},
    {"STRETCH", Stretched},
});

void BuildBitmap(ControlBuild& control) {
    // Both sizes are passed as 0, as a picture has no fixed standard size here.
    if (!PlaceControl(control, 0, 0)) return;
    ControlSpec& spec = control.spec;
    DialogForm& form = FormOf(control.in);
    spec.file = control.params.NextParam();
    while (!control.params.Empty()) {
        std::string word = control.params.NextParam();
        // Empty parameters between words are skipped rather than reported as unknown.
        if (word.empty()) continue;
        UpperCase(word);
        const auto* selected = kWords.Find(FirstPosition(kPictureWords.packed, word));
        // An unknown word ends the item with an error; the words before it have already changed
        // the spec and perhaps the form's cursor.
        if (selected == nullptr) return FailItemWord(control, word);
        selected->value(spec, form);
    }
    // Decided after all words are read. A picture with HAND followed by one with just CLICK gives
    // both the hand, while a picture that is not clickable keeps the arrow.
    spec.cursor = spec.click ? form.BitmapCursor : PictureCursor::Arrow;
}

// Runs after ControlItem has added the control, since the picture is loaded into an existing one.
// An item without a file starts empty.
void BitmapAdded(ControlRef control) {
    if (!control.spec.file.empty()) LoadControlPicture(control, control.spec.file);
}

// The script learns through NumberValid whether the picture could be loaded.
void SetBitmap(ControlRef control, const std::string& value) {
    control.in.NumberValid = LoadControlPicture(control, value);
}

bool HasNoValue(ControlRef, std::string&) {
    return false;
}

// Clearing a picture hides it; the picture itself is not replaced or unloaded here.
bool HideBitmap(ControlRef control, bool) {
    control.ui.SetVisible(control.id, false);
    return true;
}

// An icon has no place in the window, so its name is taken directly instead of through
// PlaceControl.
void BuildTaskIcon(ControlBuild& control) {
    if (!TakeControlName(control, control.params.NextParam())) return;
    control.spec.file = control.params.NextParam();
    control.spec.text =
        control.params.NextParam().substr(0, kTipParamLength).substr(0, kToolTipLength);
}

void TaskIconAdded(ControlRef control) {
    const std::string& file = control.spec.file;
    // An empty file name is passed on as it is, not resolved against the script's files.
    const std::string path = file.empty() ? file : control.in.ResolveScriptFile(file);
    if (!control.ui.LoadTrayIcon(control.id, path))
        control.in.Fail(RunErrorCode::IconNotLoaded, kDialogCreate,
                        [&] { return "cannot load the icon " + Quoted(path); });
    control.ui.SetIconActive(control.id, true);
}

void SetTip(ControlRef control, const std::string& value) {
    control.ui.SetIconTip(control.id, value.substr(0, kToolTipLength));
}

bool CannotClear(ControlRef, bool) {
    return false;
}

}  // namespace

// Both flags are false, so a picture is never picked as the control that gets the first focus.
const ControlType kBitmapType{ControlKind::Bitmap, false,       false,
                              BuildBitmap,         BitmapAdded, SetBitmap,
                              HasNoValue,          HideBitmap,  kBitmapParams};
const ControlType kTaskIconType{ControlKind::TaskIcon, true,   true,       BuildTaskIcon,
                                TaskIconAdded,         SetTip, HasNoValue, CannotClear,
                                kTaskIconParams};

}  // namespace corvane
