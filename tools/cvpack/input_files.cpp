/*
 * Opens an input file and measures it, returning the stream at its start together with the size.
 * Each failure throws with a message that begins with or contains the caller's description and the
 * path.
 */
#include "input_files.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "platform/regular_file.h"
#include "system_failure.h"

namespace corvane::cvpack {

namespace fs = std::filesystem;

Input OpenInput(const fs::path& path, const std::string& what) {
    const std::string name = what + " " + path.string();
    Input input{OpenRegularFile(path.string())};
    if (!input.file) {
        // Kept because the calls below may change errno; it is put back before SystemFailure
        // reports why opening failed.
        const int reason = errno;
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        if (!error && fs::exists(status) && !fs::is_regular_file(status)) {
            throw std::runtime_error(name + " is not a regular file");
        }
        errno = reason;
        throw SystemFailure("cannot open " + name);
    }
    // The size is the position at the end of the file.
    input.file->seekg(0, std::ios::end);
    const std::streamoff end = input.file->tellg();
    input.file->seekg(0, std::ios::beg);
    if (end < 0 || !*input.file) throw SystemFailure("cannot read " + name);
    input.size = static_cast<std::uint64_t>(end);
    if (input.size > kMaxProgramSize) {
        throw std::runtime_error(name + " is too large: a program holds less than 4 GiB");
    }
    return input;
}

}  // namespace corvane::cvpack
