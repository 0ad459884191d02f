#include "run_program.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "build_program.h"
#include "child_process.h"
#include "temporary_files.h"

namespace corvane::cvpack {
namespace {

#ifdef _WIN32
constexpr std::string_view kProgramExtension = ".exe";
#else
constexpr std::string_view kProgramExtension = "";
#endif

// Names under which a program starts as the runtime rather than as a compiled program.
constexpr std::array<std::string_view, 2> kRuntimeNames = {"zorer", "zorerc"};

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

bool IsRuntimeName(std::string_view name) {
    return std::any_of(kRuntimeNames.begin(), kRuntimeNames.end(), [&](std::string_view runtime) {
        return EqualIgnoringAsciiCase(name, runtime);
    });
}

}  // namespace

std::string ProgramNameFor(const std::filesystem::path& script) {
    // Up to the first dot: a name with a further extension would not count as a program
    // file, and the runtime derives the script's settings names from that part alone.
    std::string name = script.filename().string();
    name.erase(std::min(name.find('.'), name.size()));
    if (name.empty()) name = "script";
    if (IsRuntimeName(name)) name += "-script";
    return name + std::string(kProgramExtension);
}

int RunPackedScript(const std::vector<std::string>& lines, int codePage,
                    const std::filesystem::path& script, const std::filesystem::path& runtime,
                    const std::vector<std::string>& arguments) {
    const TemporaryDirectory directory;
    const std::filesystem::path program = directory.path() / ProgramNameFor(script);
    BuildProgram(lines, codePage, runtime, program);
    return RunAndWait(program, arguments);
}

}  // namespace corvane::cvpack
