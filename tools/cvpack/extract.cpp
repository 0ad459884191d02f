#include "extract.h"

#include <vector>

#include "base/code_page.h"
#include "base/container.h"
#include "check/source_encoding.h"
#include "platform/regular_file.h"

namespace corvane::cvpack {

int ExtractScript(const std::string& program, bool utf8, const CodePageTable* page,
                  std::ostream& out, std::ostream& errors) {
    std::vector<std::string> lines;
    int recordedPage = kDefaultCodePage;
    const std::unique_ptr<std::istream> file = OpenRegularFile(program);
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
    if (utf8) lines = check::ScriptTextAsUtf8(lines, page ? *page : *FindCodePage(recordedPage));
    for (const std::string& line : lines)
        out << line << '\n';
    out.flush();
    if (!out) {
        errors << "cvpack: cannot write the script\n";
        return 1;
    }
    return 0;
}

}  // namespace corvane::cvpack
