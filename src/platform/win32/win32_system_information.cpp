/*
 * Answers questions about the system by asking Windows afresh on each call; the class keeps
 * nothing between calls. Texts pass through fixed buffers, and a call that fails or does not fit
 * ends in an empty string, an empty optional or a fallback. Locale does the most work: it reads
 * each setting through LocaleText and passes the date and time pictures through FormatFromPicture.
 */
#include "platform/win32/win32_system_information.h"

#include <windows.h>

#include <mmsystem.h>

namespace corvane {
namespace {

// The size told to Windows, one less than the buffers hold. When a path does not fit, Windows
// returns the size it needs, so a length of 254 or more is no path; the longest one accepted has
// 253 characters.
constexpr UINT kDirectoryRoom = 254;

// A setting of the user's locale in the ANSI code page. Read through the wide function:
// Wine's ANSI one refuses the newer settings such as the short time format.
std::string LocaleText(LCTYPE type, const std::string& fallback) {
    wchar_t wide[128];
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, type, wide, 128);
    // The length counts the closing null, so 0 is a failure and 1 an empty setting. Both give the
    // fallback.
    if (length <= 1) return fallback;
    char text[256];
    // Passing length - 1 leaves out the null, so bytes is the exact text length. A text that does
    // not fit the buffer gives 0 and so the fallback.
    const int bytes =
        WideCharToMultiByte(CP_ACP, 0, wide, length - 1, text, sizeof text, nullptr, nullptr);
    return bytes > 0 ? std::string(text, static_cast<std::size_t>(bytes)) : fallback;
}

// A Windows date or time picture in the letters of the format language: "M" is the month,
// "m" the minutes, "tt" the designator.
std::string FormatFromPicture(const std::string& picture, bool time) {
    // For a time, "h:mm:ss tt" becomes "h:nn:ss ampm"; for a date, "M/d/yy" becomes "m/d/yy".
    std::string format;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const char c = picture[i];
        if (time && c == 'm') {
            format += 'n';
        } else if (c == 'M') {
            format += 'm';
        } else if (c == 't') {
            format += "ampm";
            // Skips the rest of a run, so "t" and "tt" both give a single "ampm".
            while (i + 1 < picture.size() && picture[i + 1] == 't')
                ++i;
        } else if (c == 'g') {
            continue;  // eras are not written
        } else {
            format += c;
        }
    }
    return format;
}

}  // namespace

std::string Win32SystemInformation::WindowsDirectory() {
    char buffer[kDirectoryRoom + 1];
    const UINT length = GetWindowsDirectoryA(buffer, kDirectoryRoom);
    return length > 0 && length < kDirectoryRoom ? std::string(buffer, length) : std::string();
}

std::string Win32SystemInformation::SystemDirectory() {
    char buffer[kDirectoryRoom + 1];
    const UINT length = GetSystemDirectoryA(buffer, kDirectoryRoom);
    return length > 0 && length < kDirectoryRoom ? std::string(buffer, length) : std::string();
}

std::optional<std::string> Win32SystemInformation::EnvironmentVariable(const std::string& name) {
    char buffer[256];
    const DWORD length = GetEnvironmentVariableA(name.c_str(), buffer, sizeof buffer);
    // A length of 0 covers an unset variable and an empty one alike. From 256 on it is the size
    // needed, so values longer than 255 bytes count as absent too.
    if (length == 0 || length >= sizeof buffer) return std::nullopt;
    return std::string(buffer, length);
}

std::pair<int, int> Win32SystemInformation::Version() {
    const DWORD version = GetVersion();
    // The low word holds the major version in its low byte and the minor one in its high byte:
    // 0x0206 gives 6 and 2.
    return {static_cast<int>(LOBYTE(LOWORD(version))), static_cast<int>(HIBYTE(LOWORD(version)))};
}

int Win32SystemInformation::ScreenWidth() {
    return GetSystemMetrics(SM_CXSCREEN);
}

int Win32SystemInformation::ScreenHeight() {
    return GetSystemMetrics(SM_CYSCREEN);
}

int Win32SystemInformation::PixelsPerInch() {
    const HDC screen = GetDC(nullptr);
    const int pixels = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return pixels;
}

std::uint64_t Win32SystemInformation::AvailableMemoryBytes() {
    MEMORYSTATUSEX status{};
    // Windows checks this size to know the structure's version, and the call fails unless it is
    // set beforehand.
    status.dwLength = sizeof status;
    return GlobalMemoryStatusEx(&status) ? status.ullAvailPhys : 0;
}

LocalTime Win32SystemInformation::Now() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

LocaleSettings Win32SystemInformation::Locale() {
    LocaleSettings locale;
    // front needs a text that is not empty, which LocaleText ensures with its fallback. Only the
    // first character of a longer separator is kept: ". " gives '.'.
    locale.dateSeparator = LocaleText(LOCALE_SDATE, "/").front();
    locale.timeSeparator = LocaleText(LOCALE_STIME, ":").front();
    locale.shortDateFormat = FormatFromPicture(LocaleText(LOCALE_SSHORTDATE, "M/d/yy"), false);
    locale.longDateFormat = FormatFromPicture(LocaleText(LOCALE_SLONGDATE, "MMMM d, yyyy"), false);
    // Kept in Windows letters because it is also the fallback for the short time, which is
    // translated itself. Translating twice would turn "ampm" into "anpn".
    const std::string longTime = LocaleText(LOCALE_STIMEFORMAT, "h:mm:ss tt");
    locale.longTimeFormat = FormatFromPicture(longTime, true);
    // Systems older than the short time setting show the long time in its place.
    locale.shortTimeFormat = FormatFromPicture(LocaleText(LOCALE_SSHORTTIME, longTime), true);
    locale.amDesignator = LocaleText(LOCALE_S1159, "AM");
    locale.pmDesignator = LocaleText(LOCALE_S2359, "PM");
    for (int i = 0; i < 12; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // The constants for the twelve months follow one another, so adding i selects the month.
        // The name already in the settings is the fallback.
        locale.shortMonthNames[index] = LocaleText(
            static_cast<LCTYPE>(LOCALE_SABBREVMONTHNAME1 + i), locale.shortMonthNames[index]);
        locale.longMonthNames[index] =
            LocaleText(static_cast<LCTYPE>(LOCALE_SMONTHNAME1 + i), locale.longMonthNames[index]);
    }
    for (int i = 0; i < 7; ++i) {
        // Windows counts the days from Monday, the format language from Sunday.
        const auto index = static_cast<std::size_t>((i + 1) % 7);
        // Monday, i = 0, goes to index 1, and Sunday, i = 6, wraps around to index 0.
        locale.shortDayNames[index] = LocaleText(static_cast<LCTYPE>(LOCALE_SABBREVDAYNAME1 + i),
                                                 locale.shortDayNames[index]);
        locale.longDayNames[index] =
            LocaleText(static_cast<LCTYPE>(LOCALE_SDAYNAME1 + i), locale.longDayNames[index]);
    }
    return locale;
}

bool Win32SystemInformation::SendMediaCommand(const std::string& command, std::string& reply) {
    char buffer[255] = {};
    // The reply is set either way: to the command's result on success, to the error's description
    // on failure. The return value tells which of the two it is.
    const MCIERROR error = mciSendStringA(command.c_str(), buffer, 254, nullptr);
    if (error == 0) {
        reply = buffer;
        return true;
    }
    char text[255] = {};
    // The buffer starts zeroed, so an error code without a description gives an empty reply.
    mciGetErrorStringA(error, text, 254);
    reply = text;
    return false;
}

ScreenPoint Win32SystemInformation::CursorPosition() {
    POINT point{};
    // If the position cannot be read, the point stays at 0, 0.
    GetCursorPos(&point);
    return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

}  // namespace corvane
