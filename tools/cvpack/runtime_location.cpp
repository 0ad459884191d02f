/*
 * Turns the wish for a runtime into a path by looking beside the running cvpack executable and
 * then in the build tree. OwnExecutable gives the base directory, RuntimePlaces makes both paths
 * from it, and FindRuntime takes the first that is a regular file. DefaultRuntime throws when
 * neither is, while NamedRuntime returns a path even then and leaves the missing file to whoever
 * opens it.
 */
#include "runtime_location.h"

#include <array>
#include <optional>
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
        // A path that does not fit is cut and its length then equals the buffer's size, so only a
        // smaller length means a whole path; otherwise the buffer doubles and the call is
        // repeated.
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

// The places where a runtime of that file name stands: beside cvpack, as once installed, and
// in the build tree, where cvpack is built in a folder of its own.
std::array<std::filesystem::path, 2> RuntimePlaces(const std::filesystem::path& name) {
    const std::filesystem::path directory = OwnExecutable().parent_path();
    return {directory / name,
            (directory / CVPACK_BUILD_TREE_RUNTIME_DIR / name).lexically_normal()};
}

std::optional<std::filesystem::path> FindRuntime(const std::filesystem::path& name) {
    for (const std::filesystem::path& candidate : RuntimePlaces(name)) {
        std::error_code error;
        // The overload with an error code treats a place that cannot be examined as one without
        // the runtime instead of throwing.
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path DefaultRuntime() {
    if (auto found = FindRuntime(kConsoleRuntimeName)) return *found;
    const auto places = RuntimePlaces(kConsoleRuntimeName);
    throw std::runtime_error("no console runtime at " + places[0].string() + " or " +
                             places[1].string() + "; name one with --runtime FILE");
}

std::filesystem::path NamedRuntime(const std::filesystem::path& name) {
    std::error_code error;
    if (name.has_parent_path() || std::filesystem::exists(name, error)) return name;
    return FindRuntime(name).value_or(RuntimePlaces(name)[0]);
}

}  // namespace corvane::cvpack
