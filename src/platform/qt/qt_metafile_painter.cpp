/*
 * Plays the records of Windows and enhanced metafiles onto a rectangle of a QPainter. Each Paint
 * function walks its records in file order, checks that a record's size fits the data, wraps it in
 * a reader and hands it to the matching Play function, which turns it into Canvas calls. Canvas
 * carries the state from record to record, so order matters: an object must be created before it
 * is selected, and the mapping in force when a point is read decides where it lands. Records of
 * other kinds are skipped, and a malformed size ends the picture with what is drawn so far.
 */
#include "platform/qt/qt_metafile_painter.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <map>
#include <variant>

#include "base/pe_resources.h"

namespace corvane {
namespace {

constexpr std::size_t kMetaHeaderSize = 18;
// This bit in an enhanced SELECTOBJECT index means a stock object: 0x80000005 selects stock object
// 5, the empty brush, and not the file's own object 5.
constexpr std::uint32_t kStockObject = 0x80000000u;
constexpr int kPenStyleNull = 5, kBrushStyleNull = 1;

using Object = std::variant<QPen, QBrush>;

// Red is in the lowest byte: 0x00FF8040 gives red 64, green 128 and blue 255. The top byte is
// ignored.
QColor ColourOf(std::uint32_t colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// Only the low four bits hold the line style, and each style but the null one gives a solid pen.
// The width is in the painter's units, not scaled to the area as points are, and is at least 1.
QPen PenOf(int style, int width, std::uint32_t colour) {
    if ((style & 0xF) == kPenStyleNull) return QPen(Qt::NoPen);
    QPen pen(ColourOf(colour));
    pen.setWidth(std::max(width, 1));
    return pen;
}

// Each style but the null one fills with the plain colour; the hatch is not passed in.
QBrush BrushOf(int style, std::uint32_t colour) {
    return style == kBrushStyleNull ? QBrush(Qt::NoBrush) : QBrush(ColourOf(colour));
}

// The stock objects an enhanced metafile may select.
Object StockObject(std::uint32_t index) {
    switch (index) {
        case 0:
            return QBrush(Qt::white);
        case 1:
            return QBrush(QColor(192, 192, 192));
        case 2:
            return QBrush(QColor(128, 128, 128));
        case 3:
            return QBrush(QColor(64, 64, 64));
        case 4:
            return QBrush(Qt::black);
        case 5:
            return QBrush(Qt::NoBrush);
        case 6:
            return QPen(Qt::white);
        case 8:
            return QPen(Qt::NoPen);
        default:
            return QPen(Qt::black);
    }
}

// The drawing state both kinds share: the objects, the selected pen and brush, the
// current point and the mapping of logical units onto the area.
class Canvas {
public:
    // Saves the caller's painter state, which the destructor restores, so clip, pen and brush set
    // here do not leak out. The black pen and white brush apply until a record selects others.
    Canvas(QPainter& painter, const QRect& area) : painter_(painter), area_(area) {
        painter_.save();
        painter_.setClipRect(area);
        painter_.setPen(Qt::black);
        painter_.setBrush(Qt::white);
    }
    ~Canvas() { painter_.restore(); }
    // A copy would restore the painter a second time.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void SetWindow(QPointF origin, QSizeF extent) {
        origin_ = origin;
        extent_ = extent;
    }
    void SetOrigin(QPointF origin) { origin_ = origin; }
    void SetExtent(QSizeF extent) { extent_ = extent; }

    // Puts the object at the lowest free index (Windows metafiles) or the given one.
    void Keep(Object object, std::optional<std::uint32_t> index = std::nullopt) {
        // Windows metafile records do not say which number a new object gets, so later selections
        // rely on this rule: with 0, 1 and 2 kept and 1 deleted, the next object becomes 1. A
        // given index replaces what was there.
        std::uint32_t at = index.value_or(0);
        if (!index) {
            while (objects_.count(at) != 0)
                ++at;
        }
        objects_[at] = std::move(object);
    }
    void Select(std::uint32_t index) {
        const auto found = objects_.find(index);
        // An unknown index leaves the current pen and brush as they are.
        if (found != objects_.end()) Use(found->second);
    }
    void Use(const Object& object) {
        if (const auto* pen = std::get_if<QPen>(&object)) {
            // The painter takes its own copy, so deleting a selected object from the table does
            // not change what is being drawn with.
            painter_.setPen(*pen);
        } else {
            painter_.setBrush(std::get<QBrush>(object));
        }
    }
    void Forget(std::uint32_t index) { objects_.erase(index); }

    // With origin 0, extent 200 and an area 50 wide starting at 10, x = 100 lands at 10 + 100 * 50
    // / 200 = 35. A zero extent counts as 1 to avoid dividing by zero, and a negative one mirrors
    // the axis.
    QPointF Map(double x, double y) const {
        const double width = extent_.width() != 0 ? extent_.width() : 1;
        const double height = extent_.height() != 0 ? extent_.height() : 1;
        return {area_.left() + (x - origin_.x()) * area_.width() / width,
                area_.top() + (y - origin_.y()) * area_.height() / height};
    }
    QRectF MapRect(double left, double top, double right, double bottom) const {
        // Swapped corners or a mirrored axis would give a negative width or height, hence
        // normalized().
        return QRectF(Map(left, top), Map(right, bottom)).normalized();
    }

    void Rectangle(const QRectF& rect) { painter_.drawRect(rect); }
    void Ellipse(const QRectF& rect) { painter_.drawEllipse(rect); }
    void Polygon(const QPolygonF& points) { painter_.drawPolygon(points); }
    void Polyline(const QPolygonF& points) { painter_.drawPolyline(points); }
    void MoveTo(QPointF point) { current_ = point; }
    void LineTo(QPointF point) {
        painter_.drawLine(current_, point);
        current_ = point;
    }

private:
    QPainter& painter_;
    QRect area_;
    QPointF origin_;
    // Until an extent is set, one logical unit spans the whole area.
    QSizeF extent_{1, 1};
    // Already mapped, so a later change of origin or extent does not move it.
    QPointF current_;
    std::map<std::uint32_t, Object> objects_;
};

// Windows metafile records: a size in words, a function number and 16-bit parameters.
class WindowsRecord {
public:
    WindowsRecord(const LittleEndianBytes& bytes, std::size_t at) : bytes_(bytes), at_(at) {}
    std::uint16_t Function() const { return bytes_.U16(at_ + 4); }
    // Parameters start after the four-byte size and two-byte function number, and are signed
    // because coordinates may be negative.
    std::int16_t Word(std::size_t index) const {
        return static_cast<std::int16_t>(bytes_.U16(at_ + 6 + 2 * index));
    }
    std::uint32_t Colour(std::size_t index) const {
        // The low word comes first. Both go through uint16_t, since the sign of a low word such as
        // 0x8040 would otherwise spread over the high half.
        return static_cast<std::uint16_t>(Word(index)) |
               static_cast<std::uint32_t>(static_cast<std::uint16_t>(Word(index + 1))) << 16;
    }
    // The size counts its own two words and the function word, so a record of 3 words has no
    // parameters. A size below 3 would wrap around; PaintWindowsMetafile stops before making such
    // a record.
    std::size_t Words() const { return (bytes_.U32(at_) - 3); }

private:
    const LittleEndianBytes& bytes_;
    std::size_t at_;
};

QPolygonF WindowsPoints(const Canvas& canvas, const WindowsRecord& record) {
    QPolygonF points;
    const auto count = static_cast<std::size_t>(std::max<int>(record.Word(0), 0));
    // Trusts the count only as far as the record reaches: 7 parameter words hold the count and 3
    // points, so a count of 100 still gives 3. Here x comes before y, unlike in MOVETO and LINETO.
    for (std::size_t i = 0; i < count && 2 + 2 * i <= record.Words(); ++i)
        points << canvas.Map(record.Word(1 + 2 * i), record.Word(2 + 2 * i));
    return points;
}

// The parameter words a record needs: records too short for their function are skipped.
std::size_t WordsNeeded(std::uint16_t function) {
    switch (function) {
        case 0x020B:
        case 0x020C:
        case 0x0214:
        case 0x0213:
            return 2;
        case 0x02FA:
        case 0x041B:
        case 0x0418:
            return 4;
        case 0x02FC:
            return 3;
        default:
            // Selecting and deleting read one word; the polygons need their count, and
            // WindowsPoints checks the rest.
            return 1;
    }
}

void PlayWindowsRecord(Canvas& canvas, const WindowsRecord& r) {
    if (r.Words() < WordsNeeded(r.Function())) return;
    switch (r.Function()) {
        case 0x020B:  // SETWINDOWORG y, x
            return canvas.SetOrigin(
                {static_cast<double>(r.Word(1)), static_cast<double>(r.Word(0))});
        case 0x020C:  // SETWINDOWEXT y, x
            return canvas.SetExtent(
                {static_cast<double>(r.Word(1)), static_cast<double>(r.Word(0))});
        case 0x02FA:  // CREATEPENINDIRECT style, width x, width y, colour
            return canvas.Keep(PenOf(r.Word(0), r.Word(1), r.Colour(3)));
        case 0x02FC:  // CREATEBRUSHINDIRECT style, colour, hatch
            return canvas.Keep(BrushOf(r.Word(0), r.Colour(1)));
        case 0x012D:  // SELECTOBJECT
            return canvas.Select(static_cast<std::uint16_t>(r.Word(0)));
        case 0x01F0:  // DELETEOBJECT
            return canvas.Forget(static_cast<std::uint16_t>(r.Word(0)));
        case 0x041B:  // RECTANGLE bottom, right, top, left
            // Words 50, 80, 10, 20 mean bottom 50, right 80, top 10, left 20, so they are passed
            // in reverse.
            return canvas.Rectangle(canvas.MapRect(r.Word(3), r.Word(2), r.Word(1), r.Word(0)));
        case 0x0418:  // ELLIPSE bottom, right, top, left
            return canvas.Ellipse(canvas.MapRect(r.Word(3), r.Word(2), r.Word(1), r.Word(0)));
        case 0x0324:  // POLYGON count, points
            return canvas.Polygon(WindowsPoints(canvas, r));
        case 0x0325:  // POLYLINE count, points
            return canvas.Polyline(WindowsPoints(canvas, r));
        case 0x0214:  // MOVETO y, x
            return canvas.MoveTo(canvas.Map(r.Word(1), r.Word(0)));
        case 0x0213:  // LINETO y, x
            return canvas.LineTo(canvas.Map(r.Word(1), r.Word(0)));
        default:
            return;
    }
}

// Enhanced metafile records: a type, a size in bytes and 32-bit parameters.
class EnhancedRecord {
public:
    EnhancedRecord(const LittleEndianBytes& bytes, std::size_t at) : bytes_(bytes), at_(at) {}
    std::uint32_t Type() const { return bytes_.U32(at_); }
    std::uint32_t Size() const { return bytes_.U32(at_ + 4); }
    // The size includes the 8 bytes of type and size: two parameters need a record of at least 16
    // bytes.
    bool Has(std::size_t parameters) const { return 8 + 4 * parameters <= Size(); }
    std::uint32_t U32(std::size_t index) const { return bytes_.U32(at_ + 8 + 4 * index); }
    std::int32_t I32(std::size_t index) const { return static_cast<std::int32_t>(U32(index)); }
    // Takes a byte offset into the parameters, not an index, because 16-bit points are packed two
    // values to a parameter.
    std::int16_t I16At(std::size_t byte) const {
        return static_cast<std::int16_t>(bytes_.U16(at_ + 8 + byte));
    }

private:
    const LittleEndianBytes& bytes_;
    std::size_t at_;
};

// POLYGON16 and POLYLINE16: bounds, a count, then 16-bit points.
QPolygonF EnhancedPoints(const Canvas& canvas, const EnhancedRecord& r) {
    QPolygonF points;
    if (!r.Has(5)) return points;
    const std::uint32_t count = r.U32(4);
    // The four bounds and the count fill bytes 0 to 19, then each point takes 4. A record of 36
    // bytes has 28 bytes of parameters and so at most 2 points, whatever its count says.
    for (std::uint32_t i = 0; i < count && 20 + 4 * (i + 1) <= r.Size() - 8; ++i)
        points << canvas.Map(r.I16At(20 + 4 * i), r.I16At(22 + 4 * i));
    return points;
}

void PlayEnhancedRecord(Canvas& canvas, const EnhancedRecord& r) {
    switch (r.Type()) {
        case 27:  // MOVETOEX
            if (r.Has(2)) canvas.MoveTo(canvas.Map(r.I32(0), r.I32(1)));
            return;
        case 54:  // LINETO
            if (r.Has(2)) canvas.LineTo(canvas.Map(r.I32(0), r.I32(1)));
            return;
        case 37:  // SELECTOBJECT
            if (!r.Has(1)) return;
            // Stock objects are used directly and never enter the table, so they cannot collide
            // with the file's own indexes.
            if ((r.U32(0) & kStockObject) != 0) return canvas.Use(StockObject(r.U32(0) & 0xFF));
            return canvas.Select(r.U32(0));
        case 38:  // CREATEPEN index, style, width x, width y, colour
            // Unlike Windows metafiles, the record names the index itself, so Keep does not search
            // for a free one.
            if (r.Has(5)) canvas.Keep(PenOf(r.I32(1), r.I32(2), r.U32(4)), r.U32(0));
            return;
        case 39:  // CREATEBRUSHINDIRECT index, style, colour, hatch
            if (r.Has(3)) canvas.Keep(BrushOf(r.I32(1), r.U32(2)), r.U32(0));
            return;
        case 40:  // DELETEOBJECT
            if (r.Has(1)) canvas.Forget(r.U32(0));
            return;
        case 42:  // ELLIPSE
            if (r.Has(4)) canvas.Ellipse(canvas.MapRect(r.I32(0), r.I32(1), r.I32(2), r.I32(3)));
            return;
        case 43:  // RECTANGLE
            if (r.Has(4)) canvas.Rectangle(canvas.MapRect(r.I32(0), r.I32(1), r.I32(2), r.I32(3)));
            return;
        case 86:  // POLYGON16
            return canvas.Polygon(EnhancedPoints(canvas, r));
        case 87:  // POLYLINE16
            return canvas.Polyline(EnhancedPoints(canvas, r));
        default:
            return;
    }
}

// The reference device's pixels that the picture frame covers: the logical units of a
// picture that sets no mapping of its own.
void FrameWindow(Canvas& canvas, const LittleEndianBytes& header) {
    const double millimetresX = header.U32(80), millimetresY = header.U32(84);
    const double pixelsX = header.U32(72), pixelsY = header.U32(76);
    // Without a device size there is no scale, so the canvas keeps its one-unit window.
    if (millimetresX == 0 || millimetresY == 0) return;
    const auto frame = [&](std::size_t at) {
        // Frame edges are signed, as a picture may start left of or above the origin.
        return static_cast<double>(static_cast<std::int32_t>(header.U32(at)));
    };
    // The frame is in hundredths of a millimetre, hence the 100: 1920 pixels over 480 mm make 0.04
    // pixels per unit, so a frame 10000 units wide covers 400 pixels.
    const double perUnitX = pixelsX / (millimetresX * 100),
                 perUnitY = pixelsY / (millimetresY * 100);
    canvas.SetWindow({frame(24) * perUnitX, frame(28) * perUnitY},
                     {(frame(32) - frame(24)) * perUnitX, (frame(36) - frame(28)) * perUnitY});
}

}  // namespace

void PaintWindowsMetafile(QPainter& painter, std::string_view records, const QRect& area) {
    const LittleEndianBytes bytes{records};
    Canvas canvas(painter, area);
    for (std::size_t at = kMetaHeaderSize; bytes.Has(at, 6);) {
        const std::uint32_t words = bytes.U32(at);
        // A size of 0 would never advance, and anything below 3 cannot hold the record's own
        // start. Dividing the bytes left avoids overflow in doubling the size: 20 bytes left allow
        // 10 words.
        if (words < 3 || words > (records.size() - at) / 2) break;
        const WindowsRecord record(bytes, at);
        if (record.Function() == 0) break;  // the end of the records
        PlayWindowsRecord(canvas, record);
        at += 2 * static_cast<std::size_t>(words);
    }
}

void PaintEnhancedMetafile(QPainter& painter, std::string_view file, const QRect& area) {
    const LittleEndianBytes bytes{file};
    Canvas canvas(painter, area);
    FrameWindow(canvas, bytes);
    // The header is itself the first record, so its size at byte 4 leads to the second one.
    for (std::size_t at = bytes.U32(4); bytes.Has(at, 8);) {
        const EnhancedRecord record(bytes, at);
        // Each step must move forward by at least the type and size, keep to multiples of four and
        // stay inside the file; the Has checks of the records rely on this size.
        if (record.Size() < 8 || record.Size() % 4 != 0 || !bytes.Has(at, record.Size())) break;
        if (record.Type() == 14) break;  // the end of the records
        PlayEnhancedRecord(canvas, record);
        at += record.Size();
    }
}

}  // namespace corvane
