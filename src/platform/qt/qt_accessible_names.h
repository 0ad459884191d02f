#pragma once
// What a screen reader reads of the controls, over the desktop's accessibility bus: the
// name of a control without a caption of its own, its label, and a picture's role.
#include "platform/dialog_ui.h"

class QLabel;
class QWidget;

namespace corvane {

// A field, list, combo box, progress bar or picture is named by the label made just before
// it (labelBefore, when there is one), which becomes its label for the accessibility bus
// as well; without one by the control's name.
void NameForScreenReaders(QWidget& widget, const ControlSpec& spec, QLabel* labelBefore);

// Pictures have the image role.
void MarkAsPicture(QWidget& widget);

}  // namespace corvane
