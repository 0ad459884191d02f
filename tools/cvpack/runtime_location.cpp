#include "runtime_location.h"

#include <stdexcept>
#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include <vector>
#endif

namespace corvane::cvpack {
namespace {

#ifdef _WIN32
constexpr const char* kConsoleRuntimeName = "zorerc.exe";

std::filesystem::path OwnExecutable() {
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) throw std::runtime_error("cannot find the cvpack executable");
        if (length < buffer.size())
            return std::filesystem::path(std::string(buffer.data(), length));
        buffer.resize(buffer.size() * 2);
    }
}
#else
constexpr const char* kConsoleRuntimeName = "zorerc";

std::filesystem::path OwnExecutable() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) throw std::runtime_error("cannot find the cvpack executable: " + error.message());
    return path;
}
#endif

}  // namespace

std::filesystem::path DefaultRuntime() {
    return OwnExecutable().parent_path() / kConsoleRuntimeName;
}

std::filesystem::path NamedRuntime(const std::filesystem::path& name) {
    std::error_code error;
    if (name.has_parent_path() || std::filesystem::exists(name, error)) return name;
    return OwnExecutable().parent_path() / name;
}

}  // namespace corvane::cvpack
