/*
 * Turns icon data into Qt icons and images. A program file is read whole, its first icon is taken
 * out as ICO bytes, and those bytes are decoded; an icon file goes straight to the decoder. A
 * failure at any of these steps comes back as an empty optional.
 */
#include "platform/qt/qt_icons.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPixmap>

#include "base/pe_icon.h"
#include "platform/qt/qt_text.h"

namespace corvane {
namespace {

constexpr int kExtractedIconSize = 32;

std::optional<QIcon> IconImages(QImageReader& reader) {
    QIcon icon;
    // A count of zero or below still gets one read, so unreadable input ends at the null check
    // below. A failed jump keeps the images read so far, while a failed read rejects the whole
    // icon.
    for (int i = 0; i < std::max(reader.imageCount(), 1); ++i) {
        if (i > 0 && !reader.jumpToImage(i)) break;
        const QImage image = reader.read();
        if (image.isNull()) return std::nullopt;
        icon.addPixmap(QPixmap::fromImage(image));
    }
    if (icon.isNull()) return std::nullopt;
    return icon;
}

std::optional<QIcon> IconBytes(const std::string& bytes) {
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "ICO");
    return IconImages(reader);
}

}  // namespace

QIcon RuntimeIcon() {
    return QIcon(QStringLiteral(":/corvane/zorer.ico"));
}

std::optional<std::string> FileBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    // readAll cannot report a failure itself, so the error state is checked afterwards; an empty
    // file gives an empty string, not none.
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes.toStdString();
}

std::optional<QIcon> FirstProgramIcon(const std::string& path) {
    const auto bytes = FileBytes(path);
    if (!bytes) return std::nullopt;
    const auto icon = FirstIconFile(*bytes);
    if (!icon) return std::nullopt;
    return IconBytes(*icon);
}

std::optional<QImage> FirstProgramIconImage(const std::string& path) {
    const auto bytes = FileBytes(path);
    if (!bytes) return std::nullopt;
    const auto icon = FirstIconFile(*bytes, kExtractedIconSize);
    if (!icon) return std::nullopt;
    QImage image =
        QImage::fromData(QByteArrayView(icon->data(), static_cast<qsizetype>(icon->size())), "ICO");
    if (image.isNull()) return std::nullopt;
    return image;
}

std::optional<QIcon> IconFile(const std::string& path) {
    QImageReader reader(FromScriptPath(path), "ICO");
    return IconImages(reader);
}

}  // namespace corvane
