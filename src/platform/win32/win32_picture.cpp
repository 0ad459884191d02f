#include "platform/win32/win32_picture.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace corvane {
namespace {

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr std::size_t kPlaceableHeaderSize = 22;
constexpr std::size_t kChecksumWords = 10;
constexpr std::size_t kMetaHeaderSize = 18;
constexpr std::uint16_t kSetWindowExt = 0x020C;
constexpr int kHundredthsOfMillimetrePerInch = 2540;

bool EndsWith(const std::string& path, const char* extension) {
    const std::size_t length = std::strlen(extension);
    return path.size() >= length && lstrcmpiA(path.c_str() + path.size() - length, extension) == 0;
}

std::optional<std::vector<unsigned char>> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::uint16_t Word(const std::vector<unsigned char>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::int16_t SignedWord(const std::vector<unsigned char>& bytes, std::size_t at) {
    return static_cast<std::int16_t>(Word(bytes, at));
}

std::uint32_t DoubleWord(const std::vector<unsigned char>& bytes, std::size_t at) {
    return Word(bytes, at) | (static_cast<std::uint32_t>(Word(bytes, at + 2)) << 16);
}

struct ScreenResolution {
    int x = 96, y = 96;
};

ScreenResolution Resolution() {
    HDC screen = GetDC(nullptr);
    ScreenResolution resolution{GetDeviceCaps(screen, LOGPIXELSX),
                                GetDeviceCaps(screen, LOGPIXELSY)};
    ReleaseDC(nullptr, screen);
    return resolution;
}

// The metafile records behind the header, and the picture's size in screen pixels.
struct MetafileBits {
    const unsigned char* records = nullptr;
    std::size_t size = 0;
    int width = 0, height = 0;
};

// A placeable metafile names its bounding box and the units per inch in a header of its own.
std::optional<MetafileBits> PlaceableBits(const std::vector<unsigned char>& bytes) {
    if (bytes.size() <= kPlaceableHeaderSize) return std::nullopt;
    std::uint16_t checksum = 0;
    for (std::size_t i = 0; i < kChecksumWords; ++i)
        checksum ^= Word(bytes, 2 * i);
    const int unitsPerInch = Word(bytes, 14);
    if (checksum != Word(bytes, 20) || unitsPerInch == 0) return std::nullopt;
    const int boxWidth = SignedWord(bytes, 10) - SignedWord(bytes, 6);
    const int boxHeight = SignedWord(bytes, 12) - SignedWord(bytes, 8);
    const ScreenResolution screen = Resolution();
    return MetafileBits{bytes.data() + kPlaceableHeaderSize, bytes.size() - kPlaceableHeaderSize,
                        MulDiv(std::abs(boxWidth), screen.x, unitsPerInch),
                        MulDiv(std::abs(boxHeight), screen.y, unitsPerInch)};
}

// A plain metafile carries no size of its own: its window extent counts as pixels.
std::optional<MetafileBits> PlainBits(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < kMetaHeaderSize || Word(bytes, 2) != kMetaHeaderSize / 2)
        return std::nullopt;
    for (std::size_t at = kMetaHeaderSize; at + 10 <= bytes.size();) {
        const std::uint32_t words = DoubleWord(bytes, at);
        if (words < 3 || words > (bytes.size() - at) / 2) break;
        if (Word(bytes, at + 4) == kSetWindowExt)
            return MetafileBits{bytes.data(), bytes.size(), std::abs(SignedWord(bytes, at + 8)),
                                std::abs(SignedWord(bytes, at + 6))};
        at += 2 * static_cast<std::size_t>(words);
    }
    return std::nullopt;
}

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

bool Win32Picture::Load(const std::string& path) {
    Release();
    if (EndsWith(path, ".exe")) {
        HICON icon = ExtractIconA(GetModuleHandleA(nullptr), path.c_str(), 0);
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
    width_ = MulDiv(header.rclFrame.right - header.rclFrame.left, screen.x,
                    kHundredthsOfMillimetrePerInch);
    height_ = MulDiv(header.rclFrame.bottom - header.rclFrame.top, screen.y,
                     kHundredthsOfMillimetrePerInch);
    return true;
}

// A Windows metafile is turned into an enhanced one of its size, which draws alike.
bool Win32Picture::LoadWindowsMetafile(const std::string& path) {
    const auto bytes = FileBytes(path);
    if (!bytes) return false;
    const bool placeable = bytes->size() >= 4 && DoubleWord(*bytes, 0) == kPlaceableKey;
    const auto bits = placeable ? PlaceableBits(*bytes) : PlainBits(*bytes);
    if (!bits || bits->width <= 0 || bits->height <= 0) return false;
    const ScreenResolution screen = Resolution();
    METAFILEPICT frame{MM_ANISOTROPIC,
                       MulDiv(bits->width, kHundredthsOfMillimetrePerInch, screen.x),
                       MulDiv(bits->height, kHundredthsOfMillimetrePerInch, screen.y), nullptr};
    HENHMETAFILE metafile =
        SetWinMetaFileBits(static_cast<UINT>(bits->size), bits->records, nullptr, &frame);
    if (metafile == nullptr) return false;
    kind_ = Kind::Metafile;
    handle_ = metafile;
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
            SetStretchBltMode(context, HALFTONE);
            SetBrushOrgEx(context, 0, 0, nullptr);
            StretchBlt(context, area.left, area.top, width, height, memory, 0, 0, width_, height_,
                       SRCCOPY);
            SelectObject(memory, previous);
            DeleteDC(memory);
            break;
        }
        case Kind::Icon:
            DrawIconEx(context, area.left, area.top, static_cast<HICON>(handle_), width, height, 0,
                       nullptr, DI_NORMAL);
            break;
        case Kind::Metafile: {
            const RECT frame{area.left, area.top, area.left + width, area.top + height};
            PlayEnhMetaFile(context, static_cast<HENHMETAFILE>(handle_), &frame);
            break;
        }
        case Kind::None:
            break;
    }
}

}  // namespace corvane
