/*
 * Answers questions about the system from the C library and the kernel, asking afresh on each call
 * and keeping no state. What cannot be found out comes back as zeros or no value.
 */
#include "platform/posix/posix_system_information.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "platform/posix/config_directory.h"

namespace corvane {

std::string PosixSystemInformation::WindowsDirectory() {
    return ConfigDirectory();
}

std::string PosixSystemInformation::SystemDirectory() {
    return "/usr/lib";
}

std::optional<std::string> PosixSystemInformation::EnvironmentVariable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::pair<int, int> PosixSystemInformation::Version() {
    struct utsname names {};
    if (uname(&names) != 0) return {0, 0};
    int major = 0, minor = 0;
    const char* p = names.release;
    // Reads only the leading numbers of the kernel release: 6.10.3-generic gives 6 and 10, and
    // without a dot the minor number stays 0.
    for (; *p >= '0' && *p <= '9'; ++p)
        major = major * 10 + (*p - '0');
    if (*p == '.') {
        for (++p; *p >= '0' && *p <= '9'; ++p)
            minor = minor * 10 + (*p - '0');
    }
    return {major, minor};
}

std::uint64_t PosixSystemInformation::AvailableMemoryBytes() {
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long size = sysconf(_SC_PAGESIZE);
    // sysconf reports failure as -1, which the cast would turn into a huge number, hence the test
    // first. Widening before multiplying matters where long has 32 bits: 1048576 pages of 4096
    // bytes make 4294967296.
    return pages > 0 && size > 0
               ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(size)
               : 0;
}

LocalTime PosixSystemInformation::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    // tm counts years from 1900 and months from 0.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

bool PosixSystemInformation::SendMediaCommand(const std::string&, std::string& reply) {
    reply = "The media control interface is not available on this system.";
    return false;
}

}  // namespace corvane
