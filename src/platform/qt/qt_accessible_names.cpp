/*
 * Gives widgets their accessible names and has marked ones reported as graphics, through a factory
 * that recognises them by a dynamic property.
 */
#include "platform/qt/qt_accessible_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

#include "platform/qt/qt_text.h"

namespace corvane {
namespace {

constexpr char kPictureProperty[] = "corvanePicture";

QAccessibleInterface* PictureInterface(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Null for unmarked objects leaves them to Qt's other factories.
    if (widget == nullptr || !widget->property(kPictureProperty).toBool()) return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Graphic);
}

}  // namespace

void NameForScreenReaders(QWidget& widget, const ControlSpec& spec, QLabel* labelBefore) {
    if (!KindInfo(spec.kind).namedByLabel) return;
    if (labelBefore != nullptr) {
        // The buddy link ties label and widget together; the name is a copy of the label's text at
        // this moment.
        labelBefore->setBuddy(&widget);
        widget.setAccessibleName(labelBefore->text());
    } else {
        widget.setAccessibleName(FromScript(spec.name));
    }
}

void MarkAsPicture(QWidget& widget) {
    // Initialised once, so repeated calls install a single factory.
    static const bool installed = [] {
        QAccessible::installFactory(PictureInterface);
        return true;
    }();
    (void)installed;
    widget.setProperty(kPictureProperty, true);
}

}  // namespace corvane
