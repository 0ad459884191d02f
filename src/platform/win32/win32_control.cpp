#include "platform/win32/win32_control.h"

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <cstdint>

namespace corvane {
namespace {

// A kind's maker and the common control classes its windows are of (none for the window
// classes every Windows program has).
struct ControlMaker {
    std::unique_ptr<Win32Control> (*make)(const ControlContext&, const ControlSpec&);
    DWORD commonClasses = 0;
};

constexpr std::array<KindMaker<ControlMaker>, 11> kMakers{{
    {ControlKind::Bitmap, {MakePicture}},
    {ControlKind::Text, {MakeLabel}},
    {ControlKind::Status, {MakeStatusLine}},
    {ControlKind::Progress, {MakeProgressBar, ICC_PROGRESS_CLASS}},
    {ControlKind::Button, {MakeButton}},
    {ControlKind::TaskIcon, {MakeTaskIcon}},
    {ControlKind::Edit, {MakeEdit}},
    {ControlKind::Check, {MakeCheckBox}},
    {ControlKind::Radio, {MakeOptionGroup}},
    {ControlKind::List, {MakeListBox}},
    {ControlKind::Combo, {MakeComboBox}},
}};
static_assert(MakesEachKindOnce(kMakers));

// A STYLE colour: a colour reference, or a system colour with the high bit set.
COLORREF ColourValue(std::uint32_t colour) {
    // Only the low byte counts as the index: 0x8000000F asks for system colour 15.
    return (colour & 0x80000000u) != 0 ? GetSysColor(static_cast<int>(colour & 0xFFu))
                                       : static_cast<COLORREF>(colour);
}

std::string WindowText(HWND window) {
    const int length = GetWindowTextLengthA(window);
    // The extra byte holds the NUL that GetWindowTextA writes; the last resize cuts it off.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    GetWindowTextA(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace

std::unique_ptr<Win32Control> MakeControl(const ControlContext& context, const ControlSpec& spec) {
    return MakerOf(kMakers, spec.kind).make(context, spec);
}

unsigned long CommonControlClasses() {
    DWORD classes = 0;
    for (const KindMaker<ControlMaker>& maker : kMakers)
        classes |= maker.make.commonClasses;
    return classes;
}

Win32Control::Win32Control(const ControlContext& context, const ControlSpec& spec)
    : context_(context), spec_(spec) {
    // Made once and kept until the destructor. Colour returns this same brush each time, so its
    // caller must not delete it.
    if (spec.look.colours) background_ = CreateSolidBrush(ColourValue(spec.look.background));
}

Win32Control::~Win32Control() {
    if (background_ != nullptr) DeleteObject(background_);
}

HWND Win32Control::MakeChild(const char* windowClass, const std::string& text, unsigned long style,
                             const ControlSpec& place, int part) const {
    // Control 3 with part 2 gets 3 * 128 + 2 = 386. A part must stay below kOptionSlots, or its id
    // would run into those of the next control.
    const int childId = context_.id * kOptionSlots + part;
    HWND child = CreateWindowExA(0, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                                 place.left, place.top, place.width, place.height, context_.dialog,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(childId)),
                                 GetModuleHandleA(nullptr), nullptr);
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(context_.font), TRUE);
    return child;
}

void Win32Control::SetText(const std::string& text) {
    if (window_ != nullptr) SetWindowTextA(window_, text.c_str());
}

std::string Win32Control::Text() {
    return window_ != nullptr ? WindowText(window_) : std::string();
}

void Win32Control::SetVisible(bool visible) {
    if (window_ != nullptr) ::ShowWindow(window_, visible ? SW_SHOW : SW_HIDE);
}

void Win32Control::SetEnabled(bool enabled) {
    if (window_ != nullptr) EnableWindow(window_, enabled);
}

void Win32Control::Focus() {
    if (window_ != nullptr && IsWindowVisible(window_) && IsWindowEnabled(window_))
        SetFocus(window_);
}

HBRUSH Win32Control::Colour(HDC context) {
    const ControlLook& look = spec_.look;
    if (look.colours) {
        SetTextColor(context, ColourValue(look.foreground));
        SetBkColor(context, ColourValue(look.background));
    }
    // A transparent label draws no background: what is beneath it shows.
    if (spec_.transparent) {
        // Comes after the colours, so a transparent control keeps its STYLE text colour but not
        // its background brush.
        SetBkMode(context, TRANSPARENT);
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    }
    return look.colours ? background_ : nullptr;
}

bool FocusMovedToAnother(HWND dialog, HWND control) {
    HWND focus = GetFocus();
    // GetFocus gives null when the focus is in no window of this thread, which does not count as a
    // move.
    return focus != nullptr && IsChild(dialog, focus) && focus != control &&
           !IsChild(control, focus);
}

}  // namespace corvane
