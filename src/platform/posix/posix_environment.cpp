/*
 * Reports how the program was started and which decimal separator the user's locale has.
 * ProgramPath turns argv[0] into an absolute path, and CommandLine puts that path before the
 * remaining arguments and has WindowsCommandLine join them into one string.
 */
#include "platform/posix/posix_environment.h"

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/command_line.h"

namespace corvane {
namespace {

bool IsExecutableFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

// The program as it was started: argv[0] made absolute, or found on PATH when it holds no
// directory. The name it was started under decides its role, so symbolic links are kept.
std::string StartedProgram(const char* argv0) {
    const std::string_view name = argv0 != nullptr ? argv0 : "";
    std::error_code error;
    if (name.find('/') != std::string_view::npos) {
        return std::filesystem::absolute(name, error).lexically_normal().string();
    }
    const char* searchPath = std::getenv("PATH");
    std::string_view rest = searchPath != nullptr ? searchPath : "";
    while (!name.empty() && !rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view directory = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        // An empty entry means the current directory: "/usr/bin::/bin" tries /usr/bin, then ".",
        // then /bin.
        const std::filesystem::path candidate =
            std::filesystem::path(directory.empty() ? "." : directory) / name;
        if (IsExecutableFile(candidate)) {
            return std::filesystem::absolute(candidate, error).lexically_normal().string();
        }
    }
    // Reached when argv[0] is null, empty or not found on PATH. The kernel's link names the
    // running binary itself, so here symbolic links are already resolved.
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

}  // namespace

std::string PosixEnvironment::ProgramPath() {
    return StartedProgram(argc_ > 0 ? argv_[0] : nullptr);
}

std::string PosixEnvironment::CommandLine() {
    std::vector<std::string> arguments{ProgramPath()};
    for (int i = 1; i < argc_; ++i)
        arguments.emplace_back(argv_[i]);
    return WindowsCommandLine(arguments);
}

char PosixEnvironment::DecimalSeparator() {
    // The locale is process-wide, so the user's one is in force only for this query; going back to
    // "C" keeps number conversions elsewhere on a point.
    std::setlocale(LC_NUMERIC, "");
    const char* point = std::localeconv()->decimal_point;
    // Copied before the next setlocale, which may overwrite the text that localeconv points to.
    const char separator = (point != nullptr && point[0] != '\0') ? point[0] : '.';
    std::setlocale(LC_NUMERIC, "C");
    return separator;
}

}  // namespace corvane
