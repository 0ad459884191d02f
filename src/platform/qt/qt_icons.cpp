#include "platform/qt/qt_icons.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>

#include "base/icon_file.h"
#include "base/pe_icon.h"
#include "platform/regular_file.h"

namespace corvane {
namespace {

constexpr int kExtractedIconSize = 32;
// The pixels of all the images one icon keeps: 64 images of 256 by 256, many times what
// any icon of a program holds.
constexpr qint64 kIconPixels = 64 * 256 * 256;

}  // namespace

QIcon RuntimeIcon() {
    return QIcon(QStringLiteral(":/corvane/zorer.ico"));
}

std::optional<std::string> FileBytes(const std::string& path) {
    return ReadRegularFile(path);
}

std::optional<QIcon> FirstProgramIcon(const std::string& path) {
    const auto bytes = FileBytes(path);
    if (!bytes) return std::nullopt;
    return ProgramFileIcon(*bytes);
}

std::optional<QIcon> ProgramFileIcon(const std::string& programFile) {
    const auto icon = FirstIconFile(programFile);
    if (!icon) return std::nullopt;
    return IconBytes(*icon);
}

std::optional<QImage> ProgramFileIconImage(const std::string& programFile) {
    const auto icon = FirstIconFile(programFile, kExtractedIconSize);
    if (!icon) return std::nullopt;
    QImage image =
        QImage::fromData(QByteArrayView(icon->data(), static_cast<qsizetype>(icon->size())), "ICO");
    if (image.isNull()) return std::nullopt;
    return image;
}

std::optional<QIcon> IconBytes(const std::string& bytes) {
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "ICO");
    const auto held = static_cast<int>(IconImagesHeld(bytes));
    QIcon icon;
    qint64 pixels = 0;
    for (int i = 0; i < std::max(std::min(reader.imageCount(), held), 1); ++i) {
        if (i > 0 && !reader.jumpToImage(i)) break;
        const QImage image = reader.read();
        if (image.isNull()) return std::nullopt;
        // Compressed images make a small file many times larger in memory: the images
        // past the icon's share are left out.
        pixels += qint64{image.width()} * image.height();
        if (i > 0 && pixels > kIconPixels) break;
        icon.addPixmap(QPixmap::fromImage(image));
    }
    if (icon.isNull()) return std::nullopt;
    return icon;
}

std::optional<QIcon> IconFile(const std::string& path) {
    const auto bytes = FileBytes(path);
    if (!bytes) return std::nullopt;
    return IconBytes(*bytes);
}

}  // namespace corvane
