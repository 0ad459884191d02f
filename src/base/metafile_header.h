#pragma once
// The headers of Windows metafiles (placeable or plain) and enhanced metafiles: where the
// records start and the picture's natural size in screen pixels.
#include <optional>
#include <string_view>

namespace corvane {

struct MetafileLayout {
    std::string_view records;   // a Windows metafile without its placeable header; an
                                // enhanced one whole
    int width = 0, height = 0;  // in screen pixels
};

struct ScreenResolution {
    int x = 96, y = 96;
};

// A placeable metafile: its bounding box in its own units per inch. A plain one carries no
// size: its window extent counts as pixels. None for a wrong checksum, a plain metafile
// without a window extent, or bytes that do not read as a metafile.
std::optional<MetafileLayout> WindowsMetafileLayout(std::string_view bytes,
                                                    ScreenResolution screen);
// An enhanced metafile: its picture frame, in hundredths of a millimetre, gives the size.
std::optional<MetafileLayout> EnhancedMetafileLayout(std::string_view bytes,
                                                     ScreenResolution screen);

}  // namespace corvane
