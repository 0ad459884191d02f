// Runs the table of INI cases (ini_cases.h) against the Windows profile services: each case
// in a file of its own in a new folder of the temporary directory, which is removed at the
// end. Prints every case whose outcome differs from the table and exits with 1 when there
// was one; under Wine this checks the table against Wine's profile services.
#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>

#include "peer/ini_cases.h"

namespace {

using corvane::ini_peer::IniAction;
using corvane::ini_peer::IniCase;
using corvane::ini_peer::kIniCases;

std::string Shown(const std::string& bytes) {
    std::string out;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127 && c != '\\') {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    return out;
}

bool WriteFileBytes(const std::string& path, std::string_view bytes) {
    const HANDLE file =
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok =
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != 0 &&
        written == bytes.size();
    CloseHandle(file);
    return ok;
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) != 0 && got > 0)
        bytes.append(buffer, got);
    CloseHandle(file);
    return bytes;
}

std::string Outcome(const IniCase& c, const std::string& path) {
    const std::string section(c.section), key(c.key), text(c.text);
    if (c.action == IniAction::Read) {
        char buffer[256];
        const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), text.c_str(),
                                                      buffer, sizeof buffer, path.c_str());
        return std::string(buffer, length);
    }
    WritePrivateProfileStringA(section.c_str(), key.c_str(), text.c_str(), path.c_str());
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());  // flushes the cache
    return ReadFileBytes(path).value_or("(no file)");
}

}  // namespace

int main() {
    char temp[MAX_PATH];
    if (GetTempPathA(sizeof temp, temp) == 0) return 2;
    const std::string folder =
        std::string(temp) + "corvane-ini-peer-" + std::to_string(GetCurrentProcessId());
    if (CreateDirectoryA(folder.c_str(), nullptr) == 0) return 2;
    int failed = 0, number = 0;
    for (const IniCase& c : kIniCases) {
        // A file of its own for each case: the services may keep a file they read in memory.
        const std::string path = folder + "\\case" + std::to_string(++number) + ".ini";
        if (c.before && !WriteFileBytes(path, *c.before)) return 2;
        const std::string got = Outcome(c, path);
        DeleteFileA(path.c_str());
        if (got == c.expected) continue;
        ++failed;
        std::printf("differs: %s\n  table:    %s\n  services: %s\n", c.name,
                    Shown(std::string(c.expected)).c_str(), Shown(got).c_str());
    }
    RemoveDirectoryA(folder.c_str());
    std::printf("%d of %d INI cases as the table has them\n", number - failed, number);
    return failed == 0 ? 0 : 1;
}
