/*
 * Turns the bytes of a script file into lines without their line ends. Loading reads the file into
 * one string and hands it to the splitter, which walks a view over that text and copies out each
 * line. The path serves as the source name in errors.
 */
#include "script_source.h"

#include <algorithm>
#include <stdexcept>

#include "input_files.h"
#include "system_failure.h"

namespace corvane::cvpack {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The number of bytes of the line end at the start of rest (0 at the end of the text).
std::size_t LineEndLength(std::string_view rest) {
    // The pair is tested first, or CR LF would count as two line ends and put an empty line
    // between "a" and "b" in "a\r\nb".
    if (rest.starts_with("\r\n")) return 2;
    return rest.empty() ? 0 : 1;
}

}  // namespace

std::vector<std::string> SplitScriptSource(std::string_view text, std::string_view sourceName) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view line = text.substr(0, end);
        if (line.find('\0') != std::string_view::npos) {
            throw std::runtime_error(std::string(sourceName) + ": line " +
                                     std::to_string(lines.size() + 1) +
                                     " contains a zero byte, which a program cannot carry");
        }
        lines.emplace_back(line);
        text.remove_prefix(end + LineEndLength(text.substr(end)));
    }
    return lines;
}

std::vector<std::string> LoadScriptSource(const std::filesystem::path& path) {
    const Input input = OpenInput(path, "script");
    std::string text(static_cast<std::size_t>(input.size), '\0');
    input.file->read(text.data(), static_cast<std::streamsize>(text.size()));
    if (input.file->bad()) throw SystemFailure("cannot read script " + path.string());
    // Cuts off the zero bytes left behind a short read; the splitter would refuse them as part of
    // a line.
    text.resize(static_cast<std::size_t>(input.file->gcount()));
    return SplitScriptSource(text, path.string());
}

}  // namespace corvane::cvpack
