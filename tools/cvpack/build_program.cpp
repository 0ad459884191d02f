#include "build_program.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "base/container.h"
#include "input_files.h"
#include "system_failure.h"
#include "temporary_files.h"

namespace corvane::cvpack {
namespace {

namespace fs = std::filesystem;

// Copies the runtime as large as it was when it was opened.
void CopyRuntime(const Input& source, const fs::path& runtime, PendingFile& program) {
    std::array<char, 65536> chunk{};
    for (std::uint64_t left = source.size; left > 0;) {
        const auto want = static_cast<std::streamsize>(std::min<std::uint64_t>(left, chunk.size()));
        source.file->read(chunk.data(), want);
        const std::streamsize got = source.file->gcount();
        if (source.file->bad() || got <= 0) {
            throw SystemFailure("cannot read runtime " + runtime.string());
        }
        program.Write(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
        left -= static_cast<std::uint64_t>(got);
    }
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

void BuildProgram(const std::vector<std::string>& lines, int codePage, const fs::path& runtime,
                  const fs::path& program) {
    const std::string container = BuildContainer(lines, codePage);
    const Input source = OpenInput(runtime, "runtime");
    if (source.size > kMaxProgramSize - container.size()) {
        throw std::runtime_error("the program would be too large: a program holds less than 4 GiB");
    }
    PendingFile output(program);
    CopyRuntime(source, runtime, output);
    output.Write(container);
    TakeOverMode(runtime, output);
    output.Commit();
}

}  // namespace corvane::cvpack
