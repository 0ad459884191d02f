// Buttons, edit fields, labels, the status line and the progress bar.
#include <windows.h>

#include <commctrl.h>

#include "platform/win32/win32_control.h"
#include "platform/win32/win32_status_panel.h"

namespace corvane {
namespace {

constexpr int kLabelPadding = 4;
// Left-aligned labels lower than this stay on one line.
constexpr int kWrappingLabelHeight = 30;

class Button final : public Win32Control {
public:
    Button(const ControlContext& context, const ControlSpec& spec) : Win32Control(context, spec) {
        // The default style only draws the button as the default one at creation; the press itself
        // is reported the same way for both styles.
        window_ =
            MakeChild("BUTTON", spec.text,
                      WS_TABSTOP | (spec.defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), spec);
    }

    void Notified(int, int code) override {
        if (code == BN_CLICKED) Events().ButtonPressed(Id());
    }
};

class Edit final : public Win32Control {
public:
    Edit(const ControlContext& context, const ControlSpec& spec) : Win32Control(context, spec) {
        // ES_AUTOHSCROLL lets the user type past the visible width; without it input would stop at
        // the field's edge.
        window_ = MakeChild(
            "EDIT", spec.text,
            WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | (spec.password ? ES_PASSWORD : 0), spec);
    }

    void Notified(int, int code) override {
        // Clicking a button of the same dialog moves the focus on the mouse press, so ControlLeft
        // is reported before that button's ButtonPressed.
        if (code == EN_KILLFOCUS && FocusMovedToAnother(Dialog(), window_))
            Events().ControlLeft(Id());
    }
};

// A label's alignment: its STYLE's, or to the left.
DWORD AlignedStyle(const ControlLook& look) {
    // The align value counts only when the alignment flag is set.
    if (!look.alignment || look.align == TextAlignment::Left) return SS_LEFT;
    return look.align == TextAlignment::Right ? SS_RIGHT : SS_CENTER;
}

class Label final : public Win32Control {
public:
    Label(const ControlContext& context, const ControlSpec& spec) : Win32Control(context, spec) {
        const DWORD aligned = AlignedStyle(spec.look);
        // A left-aligned label 20 high gets SS_LEFTNOWORDWRAP, one 30 high wraps. Right-aligned
        // and centred labels keep their style at any height, as the static control has no such
        // variant for them.
        const DWORD wrap =
            spec.height >= kWrappingLabelHeight || aligned != SS_LEFT ? aligned : SS_LEFTNOWORDWRAP;
        // The measured width goes into a copy, so Spec() still reports the width of 0 that was
        // given.
        ControlSpec place = spec;
        if (spec.width == 0) place.width = CaptionWidth(context, spec.text);
        window_ = MakeChild("STATIC", spec.text, wrap, place);
        // A transparent label paints after the controls beneath it, over them.
        if (spec.transparent) {
            // MakeChild creates windows with no extended style, so the flag is added to the
            // finished window.
            SetWindowLongPtrA(window_, GWL_EXSTYLE,
                              GetWindowLongPtrA(window_, GWL_EXSTYLE) | WS_EX_TRANSPARENT);
        }
    }

    void SetText(const std::string& text) override {
        Win32Control::SetText(text);
        // The label does not erase its own background, so the old text would show through the new
        // one without this.
        if (Spec().transparent) RedrawBeneath();
    }

private:
    // A label without a width is as wide as its caption in its font.
    static int CaptionWidth(const ControlContext& context, const std::string& caption) {
        // Runs before the label's window exists, so the caption is measured on the dialog's device
        // context. The font must be selected first, or the width would be that of the context's
        // default font.
        HDC deviceContext = GetDC(context.dialog);
        HGDIOBJ previous = SelectObject(deviceContext, context.font);
        SIZE size{};
        GetTextExtentPoint32A(deviceContext, caption.c_str(), static_cast<int>(caption.size()),
                              &size);
        // The font belongs to the dialog and must not stay selected in a context that is given
        // back.
        SelectObject(deviceContext, previous);
        ReleaseDC(context.dialog, deviceContext);
        // A caption measuring 50 pixels gives a label 54 wide.
        return size.cx + kLabelPadding;
    }

    // Repaints the window's area under the label and every control there, the label last.
    void RedrawBeneath() {
        RECT area{};
        GetWindowRect(window_, &area);
        // GetWindowRect answers in screen coordinates, while RedrawWindow expects the dialog's
        // client coordinates. The count of 2 converts both corners of the rectangle.
        MapWindowPoints(nullptr, Dialog(), reinterpret_cast<POINT*>(&area), 2);
        // Only marks the area: the painting follows with the next paint messages, so several text
        // changes in a row can share one repaint. RDW_ALLCHILDREN includes the controls, not just
        // the dialog's own surface.
        RedrawWindow(Dialog(), &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
};

class StatusLine final : public Win32Control {
public:
    StatusLine(const ControlContext& context, const ControlSpec& spec)
        : Win32Control(context, spec) {
        // With SS_OWNERDRAW the static keeps its text but does not draw it; the drawing is left to
        // Paint.
        window_ = MakeChild("STATIC", spec.text, SS_OWNERDRAW, spec);
    }

    void Paint(const DRAWITEMSTRUCT& item) override {
        DrawStatusPanel(item.hwndItem, item.hDC, item.rcItem);
    }
    bool IsStatusLine() const override { return true; }
};

class ProgressBar final : public Win32Control {
public:
    ProgressBar(const ControlContext& context, const ControlSpec& spec)
        : Win32Control(context, spec) {
        window_ = MakeChild(PROGRESS_CLASSA, "", 0, spec);
        SetState(spec.state);
    }

    void SetState(int position) override {
        SendMessageA(window_, PBM_SETPOS, static_cast<WPARAM>(position), 0);
    }
    int State() override { return static_cast<int>(SendMessageA(window_, PBM_GETPOS, 0, 0)); }
};

}  // namespace

// The classes above are local to this file, so the maker table reaches them only through these
// functions.
std::unique_ptr<Win32Control> MakeButton(const ControlContext& context, const ControlSpec& spec) {
    return std::make_unique<Button>(context, spec);
}

std::unique_ptr<Win32Control> MakeEdit(const ControlContext& context, const ControlSpec& spec) {
    return std::make_unique<Edit>(context, spec);
}

std::unique_ptr<Win32Control> MakeLabel(const ControlContext& context, const ControlSpec& spec) {
    return std::make_unique<Label>(context, spec);
}

std::unique_ptr<Win32Control> MakeStatusLine(const ControlContext& context,
                                             const ControlSpec& spec) {
    return std::make_unique<StatusLine>(context, spec);
}

std::unique_ptr<Win32Control> MakeProgressBar(const ControlContext& context,
                                              const ControlSpec& spec) {
    return std::make_unique<ProgressBar>(context, spec);
}

}  // namespace corvane
