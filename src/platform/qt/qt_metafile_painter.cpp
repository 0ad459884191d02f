/*
 * Paints Windows metafiles, plain and enhanced, through a QPainter. A player goes through the
 * records and calls back into a canvas, which maps logical coordinates to the target rectangle
 * before it draws. Pens and brushes go straight into the painter, so they hold for the shapes that
 * follow. The painter gets its earlier state back when the canvas is destroyed.
 */
#include "platform/qt/qt_metafile_painter.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include "base/metafile_records.h"

namespace corvane {
namespace {

QColor ColourOf(std::uint32_t colour) {
    // Red is the lowest byte: 0xFF8040 gives red 64, green 128, blue 255. The top byte is ignored.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

QPen PenOf(const MetafileObject& pen, const QRect& area) {
    // Only the low four bits select the null style; any other pen is drawn solid.
    if ((pen.style & 0xF) == kPenStyleNull) return QPen(Qt::NoPen);
    QPen made(ColourOf(pen.colour));
    made.setWidth(DrawnPenWidth(pen.width, area.width(), area.height()));
    return made;
}

QBrush BrushOf(const MetafileObject& brush) {
    return brush.style == kBrushStyleNull ? QBrush(Qt::NoBrush) : QBrush(ColourOf(brush.colour));
}

// Draws what the records draw into a rectangle of a painter: the picture's window of
// logical units is mapped onto the rectangle.
class Canvas : public MetafileDrawing {
public:
    Canvas(QPainter& painter, const QRect& area) : painter_(painter), area_(area) {
        // Saved before the clip, pen and brush change, so that the destructor's restore undoes all
        // three.
        painter_.save();
        painter_.setClipRect(area);
        painter_.setPen(Qt::black);
        painter_.setBrush(Qt::white);
    }
    ~Canvas() override { painter_.restore(); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void SetWindowOrigin(MetafilePoint origin) override { origin_ = origin; }
    void SetWindowExtent(double width, double height) override {
        width_ = width;
        height_ = height;
    }
    void Use(const MetafileObject& object) override {
        if (object.kind == MetafileObject::Kind::Pen) {
            painter_.setPen(PenOf(object, area_));
        } else {
            painter_.setBrush(BrushOf(object));
        }
    }
    void Rectangle(MetafilePoint corner, MetafilePoint opposite) override {
        painter_.drawRect(MapRect(corner, opposite));
    }
    void Ellipse(MetafilePoint corner, MetafilePoint opposite) override {
        painter_.drawEllipse(MapRect(corner, opposite));
    }
    void Polygon(const std::vector<MetafilePoint>& points) override {
        painter_.drawPolygon(MapPoints(points));
    }
    void Polyline(const std::vector<MetafilePoint>& points) override {
        painter_.drawPolyline(MapPoints(points));
    }
    // The point is kept already mapped, so a later change of origin or extent does not move the
    // start of the next line.
    void MoveTo(MetafilePoint point) override { current_ = Map(point); }
    void LineTo(MetafilePoint point) override {
        const QPointF to = Map(point);
        painter_.drawLine(current_, to);
        current_ = to;
    }

private:
    QPointF Map(MetafilePoint point) const {
        // An extent of zero counts as 1, which keeps the divisions below defined.
        const double width = width_ != 0 ? width_ : 1;
        const double height = height_ != 0 ? height_ : 1;
        // With a left edge of 10, a width of 200, an origin of 100 and an extent of 400, x = 300
        // lands at 10 + 200 * 200 / 400 = 110. A negative extent mirrors the axis.
        return {area_.left() + (point.x - origin_.x) * area_.width() / width,
                area_.top() + (point.y - origin_.y) * area_.height() / height};
    }
    QRectF MapRect(MetafilePoint corner, MetafilePoint opposite) const {
        // The corners may come in either order, or be swapped by a negative extent; normalizing
        // keeps width and height from being negative.
        return QRectF(Map(corner), Map(opposite)).normalized();
    }
    QPolygonF MapPoints(const std::vector<MetafilePoint>& points) const {
        QPolygonF mapped;
        mapped.reserve(static_cast<qsizetype>(points.size()));
        for (const MetafilePoint& point : points)
            mapped << Map(point);
        return mapped;
    }

    QPainter& painter_;
    QRect area_;
    MetafilePoint origin_;
    double width_ = 1, height_ = 1;
    QPointF current_;
};

}  // namespace

void PaintWindowsMetafile(QPainter& painter, std::string_view records, const QRect& area) {
    Canvas canvas(painter, area);
    PlayWindowsMetafile(records, canvas);
}

void PaintEnhancedMetafile(QPainter& painter, std::string_view file, const QRect& area) {
    Canvas canvas(painter, area);
    PlayEnhancedMetafile(file, canvas);
}

}  // namespace corvane
