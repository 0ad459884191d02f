// BITMAP: a picture at its natural size at the top-left corner, cut at the control's
// edges, or with STRETCH scaled to the control; the window's face shows where it leaves
// room. A clickable picture reports the presses of its mouse buttons and shows its cursor.
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "platform/qt/qt_accessible_names.h"
#include "platform/qt/qt_control.h"
#include "platform/qt/qt_picture.h"

namespace corvane {
namespace {

Qt::CursorShape ShapeOf(PictureCursor cursor) {
    switch (cursor) {
        case PictureCursor::Hand:
            return Qt::PointingHandCursor;
        case PictureCursor::Cross:
            return Qt::CrossCursor;
        case PictureCursor::Arrow:
            break;
    }
    return Qt::ArrowCursor;
}

std::optional<MouseButton> ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::RightButton:
            return MouseButton::Right;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

class PictureWidget : public QWidget {
public:
    PictureWidget(const ControlContext& context, const ControlSpec& spec)
        : QWidget(context.window), context_(context), stretch_(spec.stretch), click_(spec.click) {
        setAutoFillBackground(true);
        MarkAsPicture(*this);
        if (!click_) return;
        setCursor(ShapeOf(spec.cursor));
        // A right click stays a click on the picture, not the window's popup menu.
        setContextMenuPolicy(Qt::PreventContextMenu);
    }

    Picture picture;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QSize natural = picture.Size();
        picture.Draw(painter, QRect(QPoint(0, 0), stretch_ ? size() : natural));
    }

    void mousePressEvent(QMouseEvent* event) override {
        const std::optional<MouseButton> button = ButtonOf(event->button());
        if (!click_ || !button) return QWidget::mousePressEvent(event);
        const QPoint at = event->position().toPoint();
        context_.events->PictureClicked(context_.id, *button, at.x(), at.y());
    }

private:
    ControlContext context_;
    bool stretch_, click_;
};

class PictureControl : public QtControl {
public:
    PictureControl(const ControlContext& context, const ControlSpec& spec)
        : widget_(new PictureWidget(context, spec)),
          sized_(spec.width == 0),
          cursor_(spec.cursor),
          click_(spec.click) {
        Place(widget_, spec);
    }
    QWidget* Widget() override { return widget_; }

    // A picture given no width takes the size of each picture it loads.
    bool LoadPicture(const std::string& path) override {
        if (!widget_->picture.Load(path)) return false;
        if (sized_) widget_->resize(widget_->picture.Size());
        widget_->update();
        return true;
    }

    void ShowWaitCursor(bool wait) override {
        if (wait) {
            widget_->setCursor(Qt::WaitCursor);
        } else if (click_) {
            widget_->setCursor(ShapeOf(cursor_));
        } else {
            widget_->unsetCursor();
        }
    }

private:
    PictureWidget* widget_;
    bool sized_;
    PictureCursor cursor_;
    bool click_;
};

}  // namespace

std::unique_ptr<QtControl> MakePicture(const ControlContext& context, const ControlSpec& spec) {
    return std::make_unique<PictureControl>(context, spec);
}

}  // namespace corvane
