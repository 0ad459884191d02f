#include "base/metafile_records.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>

#include "base/pe_resources.h"

namespace corvane {
namespace {

constexpr std::size_t kMetaHeaderSize = 18;
constexpr std::size_t kObjectCountAt = 10;
constexpr std::size_t kEnhancedHeaderSize = 88;
constexpr std::size_t kHandleCountAt = 56;
constexpr std::uint32_t kStockObject = 0x80000000u;

MetafileObject Pen(int style, int width, std::uint32_t colour) {
    return {MetafileObject::Kind::Pen, style, width, colour};
}

MetafileObject Brush(int style, std::uint32_t colour) {
    return {MetafileObject::Kind::Brush, style, 0, colour};
}

// The objects of one picture by index, in a table of a fixed size that holds only the
// objects made: a header's count costs nothing until they are.
class ObjectTable {
public:
    explicit ObjectTable(std::size_t size) : size_(size) {}

    void Put(std::size_t index, const MetafileObject& object) {
        if (index < size_) objects_[index] = object;
    }
    // Whether the index held an object, which it no longer does.
    bool Forget(std::size_t index) { return objects_.erase(index) != 0; }
    void Select(std::size_t index, MetafileDrawing& drawing) const {
        const auto found = objects_.find(index);
        if (found != objects_.end() && found->second.kind != MetafileObject::Kind::Other)
            drawing.Use(found->second);
    }

private:
    std::size_t size_;
    std::map<std::size_t, MetafileObject> objects_;
};

// A Windows metafile's table: a new object takes the lowest free index, which a heap of
// the free indices gives at once. Of a table larger than the objects the file can make,
// only the indices they can take are kept track of: the rest are never reached.
class LowestFreeTable {
public:
    LowestFreeTable(std::size_t size, std::size_t makeable)
        : table_(size), free_(std::min(size, makeable)) {
        // Ascending order is already a heap with the lowest on top.
        std::iota(free_.begin(), free_.end(), std::size_t{0});
    }

    void Add(const MetafileObject& object) {
        if (free_.empty()) return;
        std::pop_heap(free_.begin(), free_.end(), std::greater<>());
        table_.Put(free_.back(), object);
        free_.pop_back();
    }
    void Forget(std::size_t index) {
        if (!table_.Forget(index)) return;
        free_.push_back(index);
        std::push_heap(free_.begin(), free_.end(), std::greater<>());
    }
    void Select(std::size_t index, MetafileDrawing& drawing) const {
        table_.Select(index, drawing);
    }

private:
    ObjectTable table_;
    std::vector<std::size_t> free_;
};

// A Windows metafile record: a size in words, a function number and 16-bit parameters,
// as many as the record holds.
class WindowsRecord {
public:
    WindowsRecord(const LittleEndianBytes& bytes, std::size_t at, std::size_t words)
        : bytes_(bytes), at_(at), parameters_(words - 3) {}
    std::uint16_t Function() const { return bytes_.U16(at_ + 4); }
    std::size_t Parameters() const { return parameters_; }
    std::int16_t Word(std::size_t index) const {
        return static_cast<std::int16_t>(bytes_.U16(at_ + 6 + 2 * index));
    }
    std::uint16_t Index(std::size_t index) const { return bytes_.U16(at_ + 6 + 2 * index); }
    std::uint32_t Colour(std::size_t index) const {
        return Index(index) | static_cast<std::uint32_t>(Index(index + 1)) << 16;
    }
    // Word(at) and Word(at + 1) as a point: x first or y first.
    MetafilePoint XY(std::size_t at) const { return {double(Word(at)), double(Word(at + 1))}; }
    MetafilePoint YX(std::size_t at) const { return {double(Word(at + 1)), double(Word(at))}; }

private:
    const LittleEndianBytes& bytes_;
    std::size_t at_;
    std::size_t parameters_;
};

// POLYGON and POLYLINE: a count, then x, y pairs; the points the record holds.
std::vector<MetafilePoint> WindowsPoints(const WindowsRecord& record) {
    const auto count = static_cast<std::size_t>(std::max<int>(record.Word(0), 0));
    const std::size_t held = (record.Parameters() - 1) / 2;
    std::vector<MetafilePoint> points;
    points.reserve(std::min(count, held));
    for (std::size_t i = 0; i < count && i < held; ++i)
        points.push_back(record.XY(1 + 2 * i));
    return points;
}

// The parameter words a record reads: records too short for their function are skipped.
std::size_t WordsNeeded(std::uint16_t function) {
    switch (function) {
        case 0x02FA:  // CREATEPENINDIRECT
            return 5;
        case 0x041B:
        case 0x0418:
            return 4;
        case 0x02FC:
            return 3;
        case 0x020B:
        case 0x020C:
        case 0x0214:
        case 0x0213:
            return 2;
        case 0x00F7:  // the objects that take an index without parameters read
        case 0x01F9:
        case 0x02FB:
        case 0x06FF:
        case 0x0142:
            return 0;
        default:
            return 1;
    }
}

void PlayWindowsRecord(const WindowsRecord& r, LowestFreeTable& objects, MetafileDrawing& d) {
    if (r.Parameters() < WordsNeeded(r.Function())) return;
    switch (r.Function()) {
        case 0x020B:  // SETWINDOWORG y, x
            return d.SetWindowOrigin(r.YX(0));
        case 0x020C:  // SETWINDOWEXT y, x
            return d.SetWindowExtent(r.Word(1), r.Word(0));
        case 0x02FA:  // CREATEPENINDIRECT style, width x, width y, colour
            return objects.Add(Pen(r.Word(0), r.Word(1), r.Colour(3)));
        case 0x02FC:  // CREATEBRUSHINDIRECT style, colour, hatch
            return objects.Add(Brush(r.Word(0), r.Colour(1)));
        case 0x00F7:  // CREATEPALETTE
        case 0x01F9:  // CREATEPATTERNBRUSH
        case 0x02FB:  // CREATEFONTINDIRECT
        case 0x06FF:  // CREATEREGION
        case 0x0142:  // DIBCREATEPATTERNBRUSH
            return objects.Add(MetafileObject{});
        case 0x012D:  // SELECTOBJECT
            return objects.Select(r.Index(0), d);
        case 0x01F0:  // DELETEOBJECT
            return objects.Forget(r.Index(0));
        case 0x041B:  // RECTANGLE bottom, right, top, left
            return d.Rectangle(r.YX(2), r.YX(0));
        case 0x0418:  // ELLIPSE bottom, right, top, left
            return d.Ellipse(r.YX(2), r.YX(0));
        case 0x0324:  // POLYGON count, points
            return d.Polygon(WindowsPoints(r));
        case 0x0325:  // POLYLINE count, points
            return d.Polyline(WindowsPoints(r));
        case 0x0214:  // MOVETO y, x
            return d.MoveTo(r.YX(0));
        case 0x0213:  // LINETO y, x
            return d.LineTo(r.YX(0));
        default:
            return;
    }
}

// An enhanced metafile record: a type, a size in bytes and 32-bit parameters.
class EnhancedRecord {
public:
    EnhancedRecord(const LittleEndianBytes& bytes, std::size_t at) : bytes_(bytes), at_(at) {}
    std::uint32_t Type() const { return bytes_.U32(at_); }
    std::uint32_t Size() const { return bytes_.U32(at_ + 4); }
    bool Has(std::size_t parameters) const { return 8 + 4 * parameters <= Size(); }
    std::uint32_t U32(std::size_t index) const { return bytes_.U32(at_ + 8 + 4 * index); }
    std::int32_t I32(std::size_t index) const { return static_cast<std::int32_t>(U32(index)); }
    MetafilePoint Point(std::size_t index) const {
        return {double(I32(index)), double(I32(index + 1))};
    }
    std::int16_t I16At(std::size_t byte) const {
        return static_cast<std::int16_t>(bytes_.U16(at_ + 8 + byte));
    }

private:
    const LittleEndianBytes& bytes_;
    std::size_t at_;
};

// POLYGON16 and POLYLINE16: bounds, a count, then 16-bit points; the points the record
// holds.
std::vector<MetafilePoint> EnhancedPoints(const EnhancedRecord& r) {
    std::vector<MetafilePoint> points;
    if (!r.Has(5)) return points;
    const std::size_t held = (r.Size() - 8 - 20) / 4;
    const std::size_t count = std::min<std::size_t>(r.U32(4), held);
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        points.push_back({double(r.I16At(20 + 4 * i)), double(r.I16At(22 + 4 * i))});
    return points;
}

// The stock objects an enhanced metafile may select; fonts and palettes draw nothing here.
MetafileObject StockObject(std::uint32_t index) {
    switch (index) {
        case 0:
            return Brush(0, 0xFFFFFF);
        case 1:
            return Brush(0, 0xC0C0C0);
        case 2:
            return Brush(0, 0x808080);
        case 3:
            return Brush(0, 0x404040);
        case 4:
            return Brush(0, 0);
        case 5:
            return Brush(kBrushStyleNull, 0);
        case 6:
            return Pen(0, 1, 0xFFFFFF);
        case 7:
            return Pen(0, 1, 0);
        case 8:
            return Pen(kPenStyleNull, 1, 0);
        default:
            return MetafileObject{};
    }
}

void PlayEnhancedRecord(const EnhancedRecord& r, ObjectTable& objects, MetafileDrawing& d) {
    switch (r.Type()) {
        case 27:  // MOVETOEX
            if (r.Has(2)) d.MoveTo(r.Point(0));
            return;
        case 54:  // LINETO
            if (r.Has(2)) d.LineTo(r.Point(0));
            return;
        case 37:  // SELECTOBJECT
            if (!r.Has(1)) return;
            if ((r.U32(0) & kStockObject) == 0) return objects.Select(r.U32(0), d);
            if (const MetafileObject stock = StockObject(r.U32(0) & 0xFF);
                stock.kind != MetafileObject::Kind::Other)
                d.Use(stock);
            return;
        case 38:  // CREATEPEN index, style, width x, width y, colour
            if (r.Has(5) && r.U32(0) != 0) objects.Put(r.U32(0), Pen(r.I32(1), r.I32(2), r.U32(4)));
            return;
        case 39:  // CREATEBRUSHINDIRECT index, style, colour, hatch
            if (r.Has(3) && r.U32(0) != 0) objects.Put(r.U32(0), Brush(r.I32(1), r.U32(2)));
            return;
        case 40:  // DELETEOBJECT
            if (r.Has(1)) objects.Forget(r.U32(0));
            return;
        case 42:  // ELLIPSE
            if (r.Has(4)) d.Ellipse(r.Point(0), r.Point(2));
            return;
        case 43:  // RECTANGLE
            if (r.Has(4)) d.Rectangle(r.Point(0), r.Point(2));
            return;
        case 86:  // POLYGON16
            return d.Polygon(EnhancedPoints(r));
        case 87:  // POLYLINE16
            return d.Polyline(EnhancedPoints(r));
        default:
            return;
    }
}

// The reference device's pixels that the picture frame covers: the logical units of a
// picture that sets no mapping of its own.
void FrameWindow(const LittleEndianBytes& header, MetafileDrawing& drawing) {
    const double millimetresX = header.U32(80), millimetresY = header.U32(84);
    const double pixelsX = header.U32(72), pixelsY = header.U32(76);
    if (millimetresX == 0 || millimetresY == 0) return;
    const auto frame = [&](std::size_t at) {
        return static_cast<double>(static_cast<std::int32_t>(header.U32(at)));
    };
    const double perUnitX = pixelsX / (millimetresX * 100),
                 perUnitY = pixelsY / (millimetresY * 100);
    drawing.SetWindowOrigin({frame(24) * perUnitX, frame(28) * perUnitY});
    drawing.SetWindowExtent((frame(32) - frame(24)) * perUnitX, (frame(36) - frame(28)) * perUnitY);
}

}  // namespace

int DrawnPenWidth(int width, int areaWidth, int areaHeight) {
    const double diagonal = std::hypot(std::max(areaWidth, 0), std::max(areaHeight, 0));
    const int widest = std::max(1, static_cast<int>(std::ceil(2 * diagonal)));
    return std::clamp(width, 1, widest);
}

void PlayWindowsMetafile(std::string_view records, MetafileDrawing& drawing) {
    const LittleEndianBytes bytes{records};
    if (!bytes.Has(0, kMetaHeaderSize)) return;
    // A record that makes an object has three words at least.
    LowestFreeTable objects(bytes.U16(kObjectCountAt), (records.size() - kMetaHeaderSize) / 6);
    for (std::size_t at = kMetaHeaderSize; bytes.Has(at, 6);) {
        const std::uint32_t words = bytes.U32(at);
        if (words < 3 || words > (records.size() - at) / 2) break;
        const WindowsRecord record(bytes, at, words);
        if (record.Function() == 0) break;  // the end of the records
        PlayWindowsRecord(record, objects, drawing);
        at += 2 * static_cast<std::size_t>(words);
    }
}

void PlayEnhancedMetafile(std::string_view file, MetafileDrawing& drawing) {
    const LittleEndianBytes bytes{file};
    if (!bytes.Has(0, kEnhancedHeaderSize)) return;
    ObjectTable objects(bytes.U16(kHandleCountAt));
    FrameWindow(bytes, drawing);
    for (std::size_t at = bytes.U32(4); bytes.Has(at, 8);) {
        const EnhancedRecord record(bytes, at);
        if (record.Size() < 8 || record.Size() % 4 != 0 || !bytes.Has(at, record.Size())) break;
        if (record.Type() == 14) break;  // the end of the records
        PlayEnhancedRecord(record, objects, drawing);
        at += record.Size();
    }
}

}  // namespace corvane
