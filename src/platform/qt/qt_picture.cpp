/*
 * Loads a picture by its extension into one of two forms, decoded pixels or raw metafile bytes,
 * and paints whichever is held. Load clears both before it picks a loader, so Draw can tell the
 * form by which one is filled. Metafile bytes are laid out at the primary screen's resolution
 * twice: on loading for the natural size, and again on each drawing for the records.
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

// The extension must be given in lower case, since only the path's characters are lowered: "A.BMP"
// matches ".bmp" from index 5 - 4 = 1.
bool EndsWith(const std::string& path, std::string_view extension) {
    if (path.size() < extension.size()) return false;
    for (std::size_t i = 0; i < extension.size(); ++i) {
        const char c = path[path.size() - extension.size() + i];
        // tolower is undefined for negative values other than EOF, which a plain char can give for
        // bytes above 127, hence the cast.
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

}  // namespace

bool Picture::Load(const std::string& path) {
    image_ = QImage();
    metafile_.clear();
    size_ = QSize();
    if (EndsWith(path, ".exe")) {
        const auto icon = FirstProgramIconImage(path);
        if (!icon) return false;
        image_ = *icon;
        size_ = image_.size();
        return true;
    }
    if (EndsWith(path, ".ico")) return LoadImage(path, "ICO");
    if (EndsWith(path, ".bmp")) return LoadImage(path, "BMP");
    if (EndsWith(path, ".png")) return LoadImage(path, "PNG");
    if (EndsWith(path, ".wmf") || EndsWith(path, ".emf")) return LoadMetafile(path);
    return false;
}

bool Picture::LoadImage(const std::string& path, const char* format) {
    const auto bytes = FileBytes(path);
    if (!bytes) return false;
    image_ = QImage::fromData(QByteArrayView(bytes->data(), static_cast<qsizetype>(bytes->size())),
                              format);
    // Bytes that cannot be decoded give a null image; size_ then stays as Load cleared it.
    if (image_.isNull()) return false;
    size_ = image_.size();
    return true;
}

bool Picture::LoadMetafile(const std::string& path) {
    auto bytes = FileBytes(path);
    if (!bytes) return false;
    const bool enhanced = EndsWith(path, ".emf");
    const auto layout = enhanced ? EnhancedMetafileLayout(*bytes, Resolution())
                                 : WindowsMetafileLayout(*bytes, Resolution());
    if (!layout) return false;
    // Members are set only once the layout has succeeded, so bad contents leave the state that
    // Load cleared.
    size_ = QSize(layout->width, layout->height);
    metafile_ = std::move(*bytes);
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
