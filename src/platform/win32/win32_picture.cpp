/*
 * Holds one picture as a single Windows handle, together with its kind and its size in pixels, and
 * paints it into a device context. Load drops the old picture, picks a loader by file extension,
 * and the loader sets kind, handle and size together only once it has succeeded. A failed load
 * thus leaves the object empty, with kind None, a null handle and size zero. Draw and Release both
 * go by the kind to choose the call that fits the handle.
 */
#include "platform/win32/win32_picture.h"

#include "base/metafile_header.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/regular_file.h"
#include "platform/win32/win32_disk_files.h"

namespace corvane {
namespace {

// An inch is 25.4 mm. Metafile frames are measured in this unit, so it converts them to pixels and
// back.
constexpr int kHundredthsOfMillimetrePerInch = 2540;

// The comparison ignores case, so "LOGO.BMP" ends with ".bmp". The size is checked first, as the
// subtraction would wrap around for a path shorter than the extension.
bool EndsWith(const std::string& path, const char* extension) {
    const std::size_t length = std::strlen(extension);
    return path.size() >= length && lstrcmpiA(path.c_str() + path.size() - length, extension) == 0;
}

ScreenResolution Resolution() {
    // A null window gives the context of the whole screen, which has to be handed back with
    // ReleaseDC.
    HDC screen = GetDC(nullptr);
    ScreenResolution resolution{GetDeviceCaps(screen, LOGPIXELSX),
                                GetDeviceCaps(screen, LOGPIXELSY)};
    ReleaseDC(nullptr, screen);
    return resolution;
}

// GetIconInfo creates copies of the icon's bitmaps that belong to the caller, hence the two
// deletions at the end. When it fails, the size is 0 by 0.
SIZE IconSize(HICON icon) {
    ICONINFO info{};
    SIZE size{};
    if (!GetIconInfo(icon, &info)) return size;
    BITMAP bitmap{};
    GetObjectA(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    size.cx = bitmap.bmWidth;
    // A monochrome icon keeps its AND and XOR masks one above the other.
    size.cy = info.hbmColor != nullptr ? bitmap.bmHeight : bitmap.bmHeight / 2;
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
    return size;
}

}  // namespace

Win32Picture::~Win32Picture() {
    Release();
}

// Each kind of handle has its own function to free it. The reset at the end makes a second call
// harmless, so both Load and the destructor can call this.
void Win32Picture::Release() {
    switch (kind_) {
        case Kind::Bitmap:
            DeleteObject(static_cast<HBITMAP>(handle_));
            break;
        case Kind::Icon:
            DestroyIcon(static_cast<HICON>(handle_));
            break;
        case Kind::Metafile:
            DeleteEnhMetaFile(static_cast<HENHMETAFILE>(handle_));
            break;
        case Kind::None:
            break;
    }
    kind_ = Kind::None;
    handle_ = nullptr;
    width_ = height_ = 0;
}

// Windows reads the files itself: what is no file on a disk (a device, a pipe) is not
// handed to it.
bool Win32Picture::Load(const std::string& path) {
    // Comes before any check, so the old picture is gone even when the new file cannot be loaded.
    Release();
    if (!IsDiskFile(path)) return false;
    if (EndsWith(path, ".exe")) {
        HICON icon = ExtractIconA(GetModuleHandleA(nullptr), path.c_str(), 0);
        // ExtractIconA returns null when the file has no icon and 1 when it is not a program,
        // library or icon file; neither is a handle.
        return reinterpret_cast<INT_PTR>(icon) > 1 && TakeIcon(icon);
    }
    if (EndsWith(path, ".ico"))
        return TakeIcon(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
    if (EndsWith(path, ".bmp")) return TakeBitmapFile(path);
    if (EndsWith(path, ".emf")) return LoadEnhanced(path);
    if (EndsWith(path, ".wmf")) return LoadWindowsMetafile(path);
    return false;
}

bool Win32Picture::TakeBitmapFile(const std::string& path) {
    HANDLE bitmap = LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    BITMAP info{};
    if (bitmap == nullptr) return false;
    GetObjectA(bitmap, sizeof info, &info);
    kind_ = Kind::Bitmap;
    handle_ = bitmap;
    width_ = info.bmWidth;
    height_ = info.bmHeight;
    return true;
}

// Takes over the icon: from here on Release destroys it. A null handle from a failed LoadImageA
// ends up here too and gives false.
bool Win32Picture::TakeIcon(void* icon) {
    if (icon == nullptr) return false;
    const SIZE size = IconSize(static_cast<HICON>(icon));
    kind_ = Kind::Icon;
    handle_ = icon;
    width_ = size.cx;
    height_ = size.cy;
    return true;
}

// The picture frame, in hundredths of a millimetre, gives the size.
bool Win32Picture::LoadEnhanced(const std::string& path) {
    HENHMETAFILE metafile = GetEnhMetaFileA(path.c_str());
    if (metafile == nullptr) return false;
    ENHMETAHEADER header{};
    GetEnhMetaFileHeader(metafile, sizeof header, &header);
    const ScreenResolution screen = Resolution();
    kind_ = Kind::Metafile;
    handle_ = metafile;
    // Frame units times pixels per inch, divided by 2540: a frame 5080 wide at 96 pixels per inch
    // becomes 192 pixels. MulDiv keeps the product in 64 bits and rounds.
    width_ = MulDiv(header.rclFrame.right - header.rclFrame.left, screen.x,
                    kHundredthsOfMillimetrePerInch);
    height_ = MulDiv(header.rclFrame.bottom - header.rclFrame.top, screen.y,
                     kHundredthsOfMillimetrePerInch);
    return true;
}

// A Windows metafile is turned into an enhanced one of its size, which draws alike.
bool Win32Picture::LoadWindowsMetafile(const std::string& path) {
    const auto bytes = ReadRegularFile(path);
    if (!bytes) return false;
    const ScreenResolution screen = Resolution();
    const auto bits = WindowsMetafileLayout(*bytes, screen);
    if (!bits) return false;
    // The reverse of the sum in LoadEnhanced: 192 pixels at 96 per inch become 5080 units.
    // MM_ANISOTROPIC lets the two axes scale independently.
    METAFILEPICT frame{MM_ANISOTROPIC,
                       MulDiv(bits->width, kHundredthsOfMillimetrePerInch, screen.x),
                       MulDiv(bits->height, kHundredthsOfMillimetrePerInch, screen.y), nullptr};
    HENHMETAFILE metafile =
        SetWinMetaFileBits(static_cast<UINT>(bits->records.size()),
                           reinterpret_cast<const BYTE*>(bits->records.data()), nullptr, &frame);
    if (metafile == nullptr) return false;
    kind_ = Kind::Metafile;
    handle_ = metafile;
    // The size comes straight from the layout, which avoids a second rounding through the frame.
    width_ = bits->width;
    height_ = bits->height;
    return true;
}

void Win32Picture::Draw(HDC context, const RECT& area, bool stretch) const {
    const int width = stretch ? area.right - area.left : width_;
    const int height = stretch ? area.bottom - area.top : height_;
    switch (kind_) {
        case Kind::Bitmap: {
            HDC memory = CreateCompatibleDC(context);
            HGDIOBJ previous = SelectObject(memory, static_cast<HBITMAP>(handle_));
            // HALFTONE averages pixels when shrinking, and Windows requires the brush origin to be
            // set again after choosing it.
            SetStretchBltMode(context, HALFTONE);
            SetBrushOrgEx(context, 0, 0, nullptr);
            StretchBlt(context, area.left, area.top, width, height, memory, 0, 0, width_, height_,
                       SRCCOPY);
            // The bitmap must be out of the memory context before that is deleted, and a bitmap
            // still selected into a context cannot be deleted by Release.
            SelectObject(memory, previous);
            DeleteDC(memory);
            break;
        }
        case Kind::Icon:
            DrawIconEx(context, area.left, area.top, static_cast<HICON>(handle_), width, height, 0,
                       nullptr, DI_NORMAL);
            break;
        case Kind::Metafile: {
            // Playing scales the metafile to this rectangle, so the natural size has to be spelled
            // out: left 10 and width 192 give right 202.
            const RECT frame{area.left, area.top, area.left + width, area.top + height};
            PlayEnhMetaFile(context, static_cast<HENHMETAFILE>(handle_), &frame);
            break;
        }
        case Kind::None:
            break;
    }
}

}  // namespace corvane
