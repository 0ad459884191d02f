#include "platform/qt/qt_modal_watch.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/qt/qt_text.h"
#include "platform/x11/x11_focus.h"

namespace corvane {
namespace {

constexpr int kLookMilliseconds = 2;
// A guard against a window system that never activates the window, not a measurement.
constexpr int kActivationMilliseconds = 5000;

QWidget* Open(ModalKind kind) {
    QWidget* widget = kind == ModalKind::Box ? QApplication::activeModalWidget()
                                             : QApplication::activePopupWidget();
    return widget != nullptr && widget->isVisible() ? widget : nullptr;
}

// Active for Qt, and on X11 holding the server's input focus too: Qt counts a window active
// as soon as a box over it has closed, before the server has moved the focus back from the
// box, and keys the user typed meanwhile would go elsewhere. A popup menu takes the keys by
// a grab and never gets the focus.
bool HoldsFocus(QWidget& window) {
    if (!window.isActiveWindow()) return false;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr || window.windowType() == Qt::Popup ||
           HoldsInputFocus(x11->display(), window.winId());
}

void Cancel(QWidget& widget) {
    if (auto* dialog = qobject_cast<QDialog*>(&widget)) {
        dialog->reject();
    } else {
        widget.close();
    }
}

std::string Describe(QWidget& widget) {
    std::string text = "\"" + ToScript(widget.windowTitle()) + "\"";
    if (const auto* box = qobject_cast<QMessageBox*>(&widget)) text += " " + ToScript(box->text());
    return text;
}

// One watch per modal call; calls nest only when a box nobody answers opens inside one, and
// then the innermost watch looks.
class Watch {
public:
    Watch(ModalKind kind, const std::function<void(QWidget&)>& answer, UserInterface& reports)
        : kind_(kind),
          answer_(answer),
          reports_(reports),
          before_(Open(ModalKind::Box)),
          outer_(current) {
        current = this;
        timer_.setInterval(kLookMilliseconds);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (current == this) Look();
        });
        timer_.start();
    }
    ~Watch() { current = outer_; }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

private:
    // The answer runs after the look has returned, so that the timer looks again while
    // what the answer does (a click that opens another box) runs.
    void Look() {
        if (answered_ == nullptr) {
            QWidget* found = Open(kind_);
            if (found == nullptr || found == before_) return;
            answered_ = found;
            QTimer::singleShot(0, &timer_, [this] {
                if (answered_ != nullptr) Answer(*answered_);
            });
            return;
        }
        QWidget* stray = Open(ModalKind::Box);
        if (stray == nullptr || stray == answered_ || stray == before_) return;
        reports_.ReportDiagnostic("a box nobody answers opened and is closed: " + Describe(*stray));
        Cancel(*stray);
        if (answered_ != nullptr) Cancel(*answered_);
    }

    // The user answers a box once it is the active window, as it is for a person who reads it.
    void Answer(QWidget& widget) {
        try {
            ActivateWindow(widget);
            answer_(widget);
        } catch (...) {
            // Nothing may unwind into Qt's event loop: the box is cancelled instead.
            if (answered_ != nullptr) Cancel(*answered_);
        }
    }

    static inline Watch* current = nullptr;
    ModalKind kind_;
    const std::function<void(QWidget&)>& answer_;
    UserInterface& reports_;
    QPointer<QWidget> before_;
    QPointer<QWidget> answered_;
    Watch* outer_;
    QTimer timer_;
};

}  // namespace

void AnswerModal(ModalKind kind, const std::function<void(QWidget&)>& answer,
                 const std::function<void()>& show, UserInterface& reports) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    {
        const Watch watch(kind, answer, reports);
        show();
    }
    QWidget* window = active.data();
    if (window != nullptr && window->isVisible()) ActivateWindow(*window);
}

void ActivateWindow(QWidget& window) {
    if (HoldsFocus(window)) return;
    window.activateWindow();
    QEventLoop loop;
    QTimer look;
    const QDeadlineTimer deadline(kActivationMilliseconds);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (HoldsFocus(window) || deadline.hasExpired()) loop.quit();
    });
    look.start(kLookMilliseconds);
    loop.exec();
}

}  // namespace corvane
