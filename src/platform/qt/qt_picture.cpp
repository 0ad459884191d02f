/*
 * Picks a decoder from the file's extension and keeps the result as either a decoded image or raw
 * metafile bytes. Load finds the kind and passes the file's bytes to Take, which fills image_ or
 * metafile_ together with size_. Draw goes by which of the two is filled, and lays a metafile out
 * anew each time.
 */
#include "platform/qt/qt_picture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cctype>

#include "base/metafile_header.h"
#include "platform/qt/qt_icons.h"
#include "platform/qt/qt_metafile_painter.h"

namespace corvane {
namespace {

// Only the path's letters are folded, so the extension must be passed in lower case: "A.BMP"
// matches ".bmp".
bool EndsWith(const std::string& path, std::string_view extension) {
    if (path.size() < extension.size()) return false;
    for (std::size_t i = 0; i < extension.size(); ++i) {
        const char c = path[path.size() - extension.size() + i];
        // The cast matters because std::tolower is undefined for negative values, which bytes
        // above 127 may be as char.
        if (std::tolower(static_cast<unsigned char>(c)) != extension[i]) return false;
    }
    return true;
}

ScreenResolution Resolution() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    return {static_cast<int>(screen->logicalDotsPerInchX()),
            static_cast<int>(screen->logicalDotsPerInchY())};
}

std::optional<PictureKind> KindOf(const std::string& path) {
    if (EndsWith(path, ".exe")) return PictureKind::ProgramIcon;
    if (EndsWith(path, ".ico")) return PictureKind::Icon;
    if (EndsWith(path, ".bmp")) return PictureKind::Bitmap;
    if (EndsWith(path, ".png")) return PictureKind::Png;
    if (EndsWith(path, ".wmf")) return PictureKind::WindowsMetafile;
    if (EndsWith(path, ".emf")) return PictureKind::EnhancedMetafile;
    return std::nullopt;
}

}  // namespace

bool Picture::Load(const std::string& path) {
    // Clearing before the kind is known lets an unknown extension or unreadable file also drop the
    // previous picture.
    Clear();
    const auto kind = KindOf(path);
    if (!kind) return false;
    auto bytes = FileBytes(path);
    return bytes && Take(*kind, std::move(*bytes));
}

// Leaves enhanced_ alone: Draw reads it only when metafile_ holds bytes, and TakeMetafile sets
// both together.
void Picture::Clear() {
    image_ = QImage();
    metafile_.clear();
    size_ = QSize();
}

bool Picture::Take(PictureKind kind, std::string bytes) {
    // Needed for direct calls too: an image left in image_ would be drawn in place of a newly
    // taken metafile.
    Clear();
    switch (kind) {
        case PictureKind::ProgramIcon: {
            const auto icon = ProgramFileIconImage(bytes);
            if (!icon) return false;
            image_ = *icon;
            size_ = image_.size();
            return true;
        }
        case PictureKind::Icon:
            return TakeImage(bytes, "ICO");
        case PictureKind::Bitmap:
            return TakeImage(bytes, "BMP");
        case PictureKind::Png:
            return TakeImage(bytes, "PNG");
        case PictureKind::WindowsMetafile:
            return TakeMetafile(std::move(bytes), false);
        case PictureKind::EnhancedMetafile:
            return TakeMetafile(std::move(bytes), true);
    }
    return false;
}

bool Picture::TakeImage(const std::string& bytes, const char* format) {
    image_ = QImage::fromData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                              format);
    // On failure size_ stays the empty size that Take's Clear gave it.
    if (image_.isNull()) return false;
    size_ = image_.size();
    return true;
}

bool Picture::TakeMetafile(std::string bytes, bool enhanced) {
    const auto layout = enhanced ? EnhancedMetafileLayout(bytes, Resolution())
                                 : WindowsMetafileLayout(bytes, Resolution());
    if (!layout) return false;
    // The size is fixed at the screen resolution of this moment, while Draw asks for the
    // resolution again.
    size_ = QSize(layout->width, layout->height);
    metafile_ = std::move(bytes);
    enhanced_ = enhanced;
    return true;
}

void Picture::Draw(QPainter& painter, const QRect& area) const {
    if (!image_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(area, image_);
    } else if (!metafile_.empty()) {
        const ScreenResolution screen = Resolution();
        const auto layout = enhanced_ ? EnhancedMetafileLayout(metafile_, screen)
                                      : WindowsMetafileLayout(metafile_, screen);
        if (!layout) return;
        if (enhanced_) {
            PaintEnhancedMetafile(painter, layout->records, area);
        } else {
            PaintWindowsMetafile(painter, layout->records, area);
        }
    }
}

}  // namespace corvane
