#pragma once
// The records most metafiles are made of (pens, brushes, rectangles, ellipses, polygons,
// lines, the window's origin and extent), read from a file's bytes and played onto a
// drawing in the picture's logical units. Other records are skipped. Every read is checked
// against its record and the file, and a picture's objects live in a table of the size
// its header gives, so that the work of one picture grows with its size only.
#include <cstdint>
#include <string_view>
#include <vector>

namespace corvane {

// A pen or a brush as a record creates it; other objects (fonts, palettes, regions,
// pattern brushes) only take their place in the table.
struct MetafileObject {
    enum class Kind { Pen, Brush, Other };
    Kind kind = Kind::Other;
    int style = 0;             // the pen's or the brush's style number
    int width = 0;             // a pen's
    std::uint32_t colour = 0;  // 0x00BBGGRR

    bool operator==(const MetafileObject&) const = default;
};

struct MetafilePoint {
    double x = 0, y = 0;

    bool operator==(const MetafilePoint&) const = default;
};

inline constexpr int kPenStyleNull = 5;
inline constexpr int kBrushStyleNull = 1;

// What the records draw.
class MetafileDrawing {
public:
    virtual ~MetafileDrawing() = default;
    virtual void SetWindowOrigin(MetafilePoint origin) = 0;
    virtual void SetWindowExtent(double width, double height) = 0;
    // A pen or a brush becomes the one lines or fills are drawn with.
    virtual void Use(const MetafileObject& object) = 0;
    virtual void Rectangle(MetafilePoint corner, MetafilePoint opposite) = 0;
    virtual void Ellipse(MetafilePoint corner, MetafilePoint opposite) = 0;
    virtual void Polygon(const std::vector<MetafilePoint>& points) = 0;
    virtual void Polyline(const std::vector<MetafilePoint>& points) = 0;
    virtual void MoveTo(MetafilePoint point) = 0;
    virtual void LineTo(MetafilePoint point) = 0;
};

// The width in pixels a pen is drawn with in an area of the size given: at least 1, and at
// most twice the area's diagonal. A line through the area covers it all with a pen that
// wide; a wider one would show more only of lines that pass outside the area, and makes
// the painting of a curve cost without end.
int DrawnPenWidth(int width, int areaWidth, int areaHeight);

// A Windows metafile's records, from its 18-byte header on. A new object takes the lowest
// free index of a table of the header's object count; one made while the table is full is
// not kept, as Windows keeps none.
void PlayWindowsMetafile(std::string_view records, MetafileDrawing& drawing);

// An enhanced metafile, from its header record on. Its window is first its picture frame
// in the reference device's pixels; objects go at the indices their records give, below
// the header's count of handles (index 0 is the picture's own).
void PlayEnhancedMetafile(std::string_view file, MetafileDrawing& drawing);

}  // namespace corvane
