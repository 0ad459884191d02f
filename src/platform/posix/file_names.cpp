#include "platform/posix/file_names.h"

#include "base/page_text.h"

namespace corvane {

namespace {

// Each part of a path between slashes on its own, so that a folder whose name stays in
// UTF-8 and a name in the page that a script joins to it both come out right.
template <typename Convert>
std::string EachPart(std::string_view path, Convert convert) {
    std::string converted;
    converted.reserve(path.size());
    for (;;) {
        const std::size_t slash = path.find('/');
        converted += convert(ProgramCodePage(), path.substr(0, slash));
        if (slash == std::string_view::npos) return converted;
        converted += '/';
        path.remove_prefix(slash + 1);
    }
}

}  // namespace

std::string DiskName(std::string_view scriptName) {
    return EachPart(scriptName, FileNameOnDisk);
}

std::string ScriptName(std::string_view diskName) {
    return EachPart(diskName, FileNameForScript);
}

std::vector<std::string> ScriptNames(const std::vector<std::string>& diskNames) {
    std::vector<std::string> names;
    names.reserve(diskNames.size());
    for (const std::string& name : diskNames)
        names.push_back(ScriptName(name));
    return names;
}

}  // namespace corvane
