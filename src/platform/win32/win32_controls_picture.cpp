// Pictures and the notification-area icon.
#include <windows.h>

#include <shellapi.h>

#include <cstring>

#include "platform/win32/win32_control.h"
#include "platform/win32/win32_disk_files.h"
#include "platform/win32/win32_picture.h"
#include "platform/win32/win32_picture_clicks.h"
#include "platform/win32/win32_task_icon.h"

namespace corvane {
namespace {

bool EndsWith(const std::string& path, const char* extension) {
    const std::size_t length = std::strlen(extension);
    return path.size() >= length && lstrcmpiA(path.c_str() + path.size() - length, extension) == 0;
}

// An owner-drawn static that shows the window's face where the picture leaves room; with
// CLICK it reports the mouse presses on it.
class Picture final : public Win32Control {
public:
    Picture(const ControlContext& context, const ControlSpec& spec)
        : Win32Control(context, spec), clicks_{context.events, context.id, spec.cursor} {
        window_ = MakeChild("STATIC", "", SS_NOTIFY | SS_OWNERDRAW, spec);
        if (spec.click) MakeClickable(window_, &clicks_);
    }
    ~Picture() override {
        if (Spec().click) StopClicks(window_);
    }

    // A picture control given no width takes the size of each picture it loads.
    bool LoadPicture(const std::string& path) override {
        if (!picture_.Load(path)) return false;
        if (Spec().width == 0) {
            SetWindowPos(window_, nullptr, 0, 0, picture_.Width(), picture_.Height(),
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        InvalidateRect(window_, nullptr, FALSE);
        return true;
    }

    void Paint(const DRAWITEMSTRUCT& item) override {
        FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
        picture_.Draw(item.hDC, item.rcItem, Spec().stretch);
    }

private:
    Win32Picture picture_;
    ClickablePicture clicks_;
};

class TaskIcon final : public Win32Control {
public:
    TaskIcon(const ControlContext& context, const ControlSpec& spec)
        : Win32Control(context, spec), icon_(context.dialog, context.events, context.id) {
        icon_.SetToolTip(spec.text);
        window_ = icon_.Window();
    }

    void SetIconTip(const std::string& tip) override { icon_.SetToolTip(tip); }

    bool LoadTrayIcon(const std::string& path) override {
        HICON icon = nullptr;
        // Windows reads the file itself: a device or a pipe is not handed to it.
        if (!path.empty() && !IsDiskFile(path)) return false;
        if (EndsWith(path, ".exe")) {
            icon = ExtractIconA(GetModuleHandleA(nullptr), path.c_str(), 0);
            if (reinterpret_cast<INT_PTR>(icon) <= 1) icon = nullptr;
        } else if (!path.empty()) {
            icon = static_cast<HICON>(
                LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
            if (icon == nullptr) return false;
        }
        // The application's icon, also for a program file that holds none; the icon keeps
        // a copy of its own.
        if (icon == nullptr)
            icon = CopyIcon(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(1)));
        icon_.SetIcon(icon);
        return true;
    }

    bool SetIconActive(bool active) override { return icon_.SetActive(active); }
    const Win32TaskIcon* Icon() const override { return &icon_; }

private:
    Win32TaskIcon icon_;
};

}  // namespace

std::unique_ptr<Win32Control> MakePicture(const ControlContext& context, const ControlSpec& spec) {
    return std::make_unique<Picture>(context, spec);
}

std::unique_ptr<Win32Control> MakeTaskIcon(const ControlContext& context, const ControlSpec& spec) {
    return std::make_unique<TaskIcon>(context, spec);
}

}  // namespace corvane
