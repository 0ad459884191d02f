#pragma once
// One picture of a picture control: a bitmap, an icon (also the first icon of a Windows
// program file), a PNG image, or a Windows or enhanced metafile, with its natural size in
// screen pixels, drawn at a rectangle.
#include <QImage>
#include <QSize>
#include <optional>
#include <string>

class QPainter;
class QRect;

namespace corvane {

enum class PictureKind { Bitmap, Icon, Png, ProgramIcon, WindowsMetafile, EnhancedMetafile };

class Picture {
public:
    // Loads the file by its extension (any case); false, and nothing held, when the file is
    // missing, no regular file, unreadable, of an unknown kind or of bad contents.
    bool Load(const std::string& path);
    // The same of a file's bytes.
    bool Take(PictureKind kind, std::string bytes);
    QSize Size() const { return size_; }
    void Draw(QPainter& painter, const QRect& area) const;

private:
    void Clear();
    bool TakeImage(const std::string& bytes, const char* format);
    bool TakeMetafile(std::string bytes, bool enhanced);

    QImage image_;
    std::string metafile_;  // the bytes of a metafile, drawn by the metafile painter
    bool enhanced_ = false;
    QSize size_;
};

}  // namespace corvane
