/*
 * Reads the script attached to a program and writes its lines out, either as the bytes stored or
 * converted to UTF-8. Each failure, the final write included, gives a message and status 1.
 */
#include "extract.h"

#include <vector>

#include "base/code_page.h"
#include "base/container.h"
#include "check/source_encoding.h"
#include "platform/regular_file.h"

namespace corvane::cvpack {

int ExtractScript(const std::string& program, bool utf8, const CodePageTable* page,
                  std::ostream& out, std::ostream& errors) {
    LineBlock lines;
    int recordedPage = kDefaultCodePage;
    const std::unique_ptr<std::istream> file = OpenRegularFile(program);
    // A file that cannot be opened takes the same path as one that cannot be read, so both give
    // one message.
    switch (file ? ReadAttachedScript(*file, lines, &recordedPage) : ContainerResult::Unreadable) {
        case ContainerResult::Unreadable:
            errors << "cvpack: cannot read " << program << '\n';
            return 1;
        case ContainerResult::Missing:
            errors << "cvpack: " << program << " carries no script\n";
            return 1;
        case ContainerResult::OutOfMemory:
            errors << "cvpack: out of memory while reading the script of " << program << '\n';
            return 1;
        case ContainerResult::Found:
            break;
    }
    // Generic because the stored lines and the converted ones need not have the same type.
    const auto write = [&out](const auto& text) {
        for (const std::string_view line : text)
            out << line << '\n';
    };
    if (utf8) {
        write(check::ScriptTextAsUtf8(lines, page ? *page : *FindCodePage(recordedPage)));
    } else {
        write(lines);
    }
    // Flushed before the test, so that a failure to write buffered lines, on a full disk for
    // example, shows in the stream's state.
    out.flush();
    if (!out) {
        errors << "cvpack: cannot write the script\n";
        return 1;
    }
    return 0;
}

}  // namespace corvane::cvpack
