/*
 * Keeps numbers as registry values of the current user, opening and closing the key within each
 * call. A failed read gives nullopt, while a failed write goes unreported.
 */
#include "platform/win32/win32_settings.h"

#include <windows.h>

namespace corvane {
namespace {
// A value longer than this makes the query fail; a shorter one of the wrong type or size is
// refused after it.
constexpr DWORD kReadRoom = 256;
}

std::optional<std::uint32_t> Win32Settings::ReadNumber(const std::string& key,
                                                       const std::string& name) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return std::nullopt;
    BYTE data[kReadRoom];
    DWORD size = kReadRoom;
    DWORD type = 0;
    const LONG status = RegQueryValueExA(opened, name.c_str(), nullptr, &type, data, &size);
    RegCloseKey(opened);
    if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof(DWORD)) return std::nullopt;
    DWORD value = 0;
    // Copied as bytes, since the buffer need not be aligned for a DWORD.
    CopyMemory(&value, data, sizeof value);
    return value;
}

// Creates the key when it is missing, so a first write needs no preparation.
void Win32Settings::WriteNumber(const std::string& key, const std::string& name,
                                std::uint32_t value) {
    HKEY opened = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &opened,
                        nullptr) != ERROR_SUCCESS)
        return;
    const DWORD number = value;
    RegSetValueExA(opened, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                   sizeof number);
    RegCloseKey(opened);
}

}  // namespace corvane
