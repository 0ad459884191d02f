#pragma once
// One picture of a picture control: a bitmap, an icon (also the first icon of a Windows
// program file), a PNG image, or a Windows or enhanced metafile, with its natural size in
// screen pixels, drawn at a rectangle.
#include <QImage>
#include <QSize>
#include <string>

class QPainter;
class QRect;

namespace corvane {

class Picture {
public:
    // Loads the file by its extension (any case); false, and nothing held, when the file is
    // missing, unreadable, of an unknown kind or of bad contents.
    bool Load(const std::string& path);
    QSize Size() const { return size_; }
    void Draw(QPainter& painter, const QRect& area) const;

private:
    bool LoadImage(const std::string& path, const char* format);
    bool LoadMetafile(const std::string& path);

    QImage image_;
    std::string metafile_;  // the bytes of a metafile, drawn by the metafile painter
    bool enhanced_ = false;
    QSize size_;
};

}  // namespace corvane
