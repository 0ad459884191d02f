/*
 * Moves text between strings and the clipboard's global memory. Each operation holds the clipboard
 * open through a scope object, so every return path closes it again. When the clipboard cannot be
 * opened, reading gives nothing and writing or clearing leaves it as it was.
 */
#include "platform/win32/win32_clipboard.h"

#include <windows.h>

#include <cstring>

namespace corvane {
namespace {

// Opens the clipboard for the life of the object; another program may hold it for a moment.
class OpenClipboardScope {
public:
    OpenClipboardScope() {
        // Up to ten tries with 10 ms after each failed one, so a caller may be held for about 100
        // ms.
        for (int attempt = 0; attempt < 10 && !open_; ++attempt) {
            open_ = OpenClipboard(nullptr) != 0;
            if (!open_) Sleep(10);
        }
    }
    ~OpenClipboardScope() {
        if (open_) CloseClipboard();
    }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
    bool IsOpen() const { return open_; }

private:
    bool open_ = false;
};

}  // namespace

std::optional<std::string> Win32Clipboard::Text() {
    if (!IsClipboardFormatAvailable(CF_TEXT)) return std::nullopt;
    const OpenClipboardScope scope;
    if (!scope.IsOpen()) return std::nullopt;
    const HANDLE data = GetClipboardData(CF_TEXT);
    if (data == nullptr) return std::nullopt;
    const auto* text = static_cast<const char*>(GlobalLock(data));
    if (text == nullptr) return std::nullopt;
    // The block may be larger than its text, so the copy ends at the first null, or at the block's
    // size if there is none. It is made before the unlock, while the pointer is still valid.
    std::string result(text, strnlen(text, GlobalSize(data)));
    GlobalUnlock(data);
    return result;
}

void Win32Clipboard::SetText(const std::string& text) {
    const OpenClipboardScope scope;
    if (!scope.IsOpen()) return;
    EmptyClipboard();
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (memory == nullptr) return;
    auto* target = static_cast<char*>(GlobalLock(memory));
    if (target == nullptr) {
        GlobalFree(memory);
        return;
    }
    std::memcpy(target, text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    // On success the system owns the memory and it must not be freed here; only a refused block is
    // still ours.
    if (SetClipboardData(CF_TEXT, memory) == nullptr) GlobalFree(memory);
}

void Win32Clipboard::Clear() {
    const OpenClipboardScope scope;
    if (scope.IsOpen()) EmptyClipboard();
}

}  // namespace corvane
