#pragma once
// One native object per control kind (platform/native_dialog.h): each makes its widgets and
// answers the operations its kind has. The dialog picks the kind's maker from a table and
// otherwise never asks which kind a control is.
#include <QString>
#include <memory>
#include <string>

#include "platform/dialog_ui.h"
#include "platform/native_dialog.h"

class QWidget;
class QFont;
class QSystemTrayIcon;

namespace corvane {

// What a control is made with: the dialog window it lies on, where it reports what the
// user does, and its id there.
struct ControlContext {
    QWidget* window;
    DialogEvents* events;
    int id;
};

class QtControl : public NativeControl {
public:
    // The widget that is shown, moved, enabled and focused; none for the notification icon.
    virtual QWidget* Widget() = 0;
    // The notification icon of a TASKICON; none for the other kinds.
    virtual QSystemTrayIcon* TrayIcon() { return nullptr; }

    // The hourglass over the whole window, also over a control with a cursor of its own.
    virtual void ShowWaitCursor(bool wait) { (void)wait; }

    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void Focus() override;
    // Whether SHOW or HIDE last made the control visible.
    virtual bool Shown();
};

using ControlMaker = std::unique_ptr<QtControl> (*)(const ControlContext&, const ControlSpec&);

// The maker of each kind, one file of controls apiece.
std::unique_ptr<QtControl> MakeControl(const ControlContext& context, const ControlSpec& spec);
std::unique_ptr<QtControl> MakeButton(const ControlContext& context, const ControlSpec& spec);
std::unique_ptr<QtControl> MakeEdit(const ControlContext& context, const ControlSpec& spec);
std::unique_ptr<QtControl> MakeLabel(const ControlContext& context, const ControlSpec& spec);
std::unique_ptr<QtControl> MakeStatusLine(const ControlContext& context, const ControlSpec& spec);
std::unique_ptr<QtControl> MakeProgressBar(const ControlContext& context, const ControlSpec& spec);
std::unique_ptr<QtControl> MakeCheckBox(const ControlContext& context, const ControlSpec& spec);
std::unique_ptr<QtControl> MakeOptionGroup(const ControlContext& context, const ControlSpec& spec);
std::unique_ptr<QtControl> MakeListBox(const ControlContext& context, const ControlSpec& spec);
std::unique_ptr<QtControl> MakeComboBox(const ControlContext& context, const ControlSpec& spec);
std::unique_ptr<QtControl> MakePicture(const ControlContext& context, const ControlSpec& spec);
std::unique_ptr<QtControl> MakeTaskIcon(const ControlContext& context, const ControlSpec& spec);

// What the control kinds share: the dialog's font or a STYLE's, a STYLE's colours, the
// control's place, and the EXIT report of edits and combo boxes.
QFont LookFont(const ControlLook& look);
void ApplyLook(QWidget* widget, const ControlLook& look);
// A STYLE's font without its colours, for the kinds that take only the font.
ControlLook FontOnly(ControlLook look);
void Place(QWidget* widget, const ControlSpec& spec);
// Reports ControlLeft when the widget loses the focus to another widget of its window.
void ReportLeaving(QWidget* widget, const ControlContext& context);

}  // namespace corvane
