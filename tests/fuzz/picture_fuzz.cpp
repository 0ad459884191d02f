// Loads arbitrary bytes as each kind of picture the desktop runtime shows, or as the icon
// of a notification icon or of the application (the first byte names which), and draws
// what loads into a small image, on Qt's offscreen platform: no input may crash the
// readers or the metafile painter.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/qt/qt_icons.h"
#include "platform/qt/qt_picture.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr corvane::PictureKind kKinds[] = {corvane::PictureKind::Bitmap,
                                           corvane::PictureKind::Icon,
                                           corvane::PictureKind::Png,
                                           corvane::PictureKind::ProgramIcon,
                                           corvane::PictureKind::WindowsMetafile,
                                           corvane::PictureKind::EnhancedMetafile};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t choice = data[0] % (std::size(kKinds) + 2);
    if (choice >= std::size(kKinds)) {
        const auto icon = choice == std::size(kKinds) ? corvane::IconBytes(bytes)
                                                      : corvane::ProgramFileIcon(bytes);
        if (icon) (void)icon->pixmap(32);
        return 0;
    }
    corvane::Picture picture;
    if (!picture.Take(kKinds[choice], std::move(bytes))) return 0;
    if (picture.Size().isEmpty()) std::abort();
    QImage canvas(48, 32, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    picture.Draw(painter, QRect(4, 4, 40, 24));
    return 0;
}
