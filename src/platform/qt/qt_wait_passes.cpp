/*
 * Writes the caller's count to a visible window's X property; hidden windows are skipped before
 * winId(), which can create a native window.
 */
#include "platform/qt/qt_wait_passes.h"

#include <QGuiApplication>
#include <QWidget>

#include "platform/x11/x11_properties.h"

namespace corvane {

void CountWaitPass(QWidget& window, unsigned long passes) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || !window.isVisible()) return;
    SetWindowNumber(x11->display(), window.winId(), "_CORVANE_WAIT_PASSES", passes);
}

}  // namespace corvane
