#pragma once
// A small painter of metafiles: the records most pictures are made of (pens, brushes,
// rectangles, ellipses, polygons, lines, the window's origin and extent), drawn into a
// rectangle. Other records are skipped; text and bitmaps inside metafiles are not drawn.
#include <string_view>

class QPainter;
class QRect;

namespace corvane {

// A Windows metafile's records, from its 18-byte header on.
void PaintWindowsMetafile(QPainter& painter, std::string_view records, const QRect& area);
// An enhanced metafile, from its header record on.
void PaintEnhancedMetafile(QPainter& painter, std::string_view file, const QRect& area);

}  // namespace corvane
