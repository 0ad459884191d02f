#pragma once
// The metafile painter: the records that base/metafile_records.h reads, drawn into a
// rectangle of a painter. Text and bitmaps inside metafiles are not drawn.
#include <string_view>

class QPainter;
class QRect;

namespace corvane {

// A Windows metafile's records, from its 18-byte header on.
void PaintWindowsMetafile(QPainter& painter, std::string_view records, const QRect& area);
// An enhanced metafile, from its header record on.
void PaintEnhancedMetafile(QPainter& painter, std::string_view file, const QRect& area);

}  // namespace corvane
