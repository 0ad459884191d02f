#pragma once
// One picture of a picture control: a bitmap, an icon (also the first icon of a program
// file), a Windows metafile (placeable or plain) or an enhanced metafile, with its natural
// size in screen pixels, drawn at that size or scaled to a rectangle.
#include <string>

struct HDC__;
struct tagRECT;

namespace corvane {

class Win32Picture {
public:
    Win32Picture() = default;
    ~Win32Picture();
    Win32Picture(const Win32Picture&) = delete;
    Win32Picture& operator=(const Win32Picture&) = delete;

    // Loads the file by its extension; false (and nothing held) when the file is missing,
    // unreadable, of an unknown kind or of bad contents.
    bool Load(const std::string& path);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Draws the picture with its top-left corner at the area's, at its natural size or, with
    // stretch, scaled to the whole area.
    void Draw(HDC__* context, const tagRECT& area, bool stretch) const;

private:
    enum class Kind { None, Bitmap, Icon, Metafile };
    void Release();
    bool TakeBitmapFile(const std::string& path);
    bool TakeIcon(void* icon);
    bool LoadEnhanced(const std::string& path);
    bool LoadWindowsMetafile(const std::string& path);

    Kind kind_ = Kind::None;
    void* handle_ = nullptr;  // HBITMAP, HICON or HENHMETAFILE by kind_
    int width_ = 0, height_ = 0;
};

}  // namespace corvane
