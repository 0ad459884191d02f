#include "build_program.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "host/container.h"
#include "system_failure.h"
#include "temporary_files.h"

namespace corvane::cvpack {
namespace {

namespace fs = std::filesystem;

std::ifstream OpenRuntime(const fs::path& runtime) {
    std::ifstream file(runtime, std::ios::binary);
    if (!file.is_open()) throw SystemFailure("cannot open runtime " + runtime.string());
    return file;
}

void CopyRuntime(std::ifstream& file, const fs::path& runtime, PendingFile& program) {
    std::array<char, 65536> chunk{};
    while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0) {
        program.Write(std::string_view(chunk.data(), static_cast<std::size_t>(file.gcount())));
    }
    if (file.bad()) throw SystemFailure("cannot read runtime " + runtime.string());
}

// The program runs as the runtime does, so it takes over its mode (setuid and the like
// excepted). Windows keeps no execute bit, and a read-only program could not be replaced.
void TakeOverMode([[maybe_unused]] const fs::path& runtime, [[maybe_unused]] PendingFile& program) {
#ifndef _WIN32
    std::error_code error;
    const fs::file_status status = fs::status(runtime, error);
    if (error) throw std::runtime_error("cannot read runtime " + runtime.string());
    program.SetPermissions(status.permissions() & fs::perms::all);
#endif
}

}  // namespace

void BuildProgram(const std::vector<std::string>& lines, const fs::path& runtime,
                  const fs::path& program) {
    const std::string container = BuildContainer(lines);
    std::ifstream source = OpenRuntime(runtime);
    PendingFile output(program);
    CopyRuntime(source, runtime, output);
    output.Write(container);
    TakeOverMode(runtime, output);
    output.Commit();
}

}  // namespace corvane::cvpack
