// Plays arbitrary bytes as a Windows metafile and as an enhanced metafile, from their
// headers on: no input may crash the reader, and what it draws is bounded by the bytes
// there are (every record is read once and holds its own points).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "base/metafile_header.h"
#include "base/metafile_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Counts the calls and the points; a call with a point that no record can hold ends the run.
class CountingDrawing : public corvane::MetafileDrawing {
public:
    std::size_t calls = 0, points = 0;

    void SetWindowOrigin(corvane::MetafilePoint origin) override { Take(origin); }
    void SetWindowExtent(double, double) override { ++calls; }
    void Use(const corvane::MetafileObject& object) override {
        if (object.kind == corvane::MetafileObject::Kind::Other) std::abort();
        ++calls;
    }
    void Rectangle(corvane::MetafilePoint corner, corvane::MetafilePoint opposite) override {
        Take(corner);
        Take(opposite);
    }
    void Ellipse(corvane::MetafilePoint corner, corvane::MetafilePoint opposite) override {
        Take(corner);
        Take(opposite);
    }
    void Polygon(const std::vector<corvane::MetafilePoint>& shape) override { TakeAll(shape); }
    void Polyline(const std::vector<corvane::MetafilePoint>& shape) override { TakeAll(shape); }
    void MoveTo(corvane::MetafilePoint point) override { Take(point); }
    void LineTo(corvane::MetafilePoint point) override { Take(point); }

private:
    void Take(corvane::MetafilePoint point) {
        ++calls;
        if (point.x != point.x || point.y != point.y) std::abort();
    }
    void TakeAll(const std::vector<corvane::MetafilePoint>& shape) {
        ++calls;
        points += shape.size();
    }
};

void Check(const CountingDrawing& drawing, std::size_t size, std::size_t smallestRecord) {
    if (drawing.calls > 2 + size / smallestRecord || drawing.points > size / 4) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CountingDrawing windows;
    corvane::PlayWindowsMetafile(bytes, windows);
    Check(windows, size, 6);
    CountingDrawing enhanced;
    corvane::PlayEnhancedMetafile(bytes, enhanced);
    Check(enhanced, size, 8);
    for (const corvane::ScreenResolution screen :
         {corvane::ScreenResolution{}, corvane::ScreenResolution{1, 100000}}) {
        if (const auto layout = corvane::WindowsMetafileLayout(bytes, screen)) {
            if (layout->width <= 0 || layout->height <= 0) std::abort();
            CountingDrawing records;
            corvane::PlayWindowsMetafile(layout->records, records);
        }
        if (const auto layout = corvane::EnhancedMetafileLayout(bytes, screen)) {
            if (layout->width <= 0 || layout->height <= 0) std::abort();
        }
    }
    return 0;
}
