#include "lists/list_sources.h"

#include <cstdint>
#include <set>
#include <utility>

#include "base/file_entries.h"
#include "interp/interpreter.h"
#include "interp/registry_roots.h"
#include "lists/list_store.h"
#include "platform/file_system.h"

namespace corvane {
namespace {

constexpr std::size_t kMaxDroppedName = 511;
constexpr std::size_t kMaxShortName = 127;

struct DirectoryScan {
    Interpreter& in;
    ListItems& list;
    const FileSelection& selection;
    std::set<std::pair<std::uint64_t, std::uint64_t>> entered{};  // directories, by identity

    // Adds the entries a pattern finds; with the directories-only flag, each directory is
    // followed by its own tree, depth first. Links to directories are listed but not gone
    // through, and no directory is gone through twice, so that a tree with a loop in it
    // (a link to ".", a directory mounted below itself) is listed once.
    void Scan(const std::string& pattern, const std::string& prefix) {
        for (const FileEntry& entry : in.ports.fileSystem.Search(pattern, selection.mask)) {
            std::string text = FormatFileEntry(selection, prefix, entry, in.FieldSep);
            if (text.empty() || entry.name.front() == '.') continue;
            list.Add(std::move(text));
            if (selection.directoriesOnly && GoesThrough(entry)) {
                const std::string below = prefix + entry.name + in.ports.paths.Separator();
                Scan(below + "*.*", below);
            }
        }
    }

    bool GoesThrough(const FileEntry& entry) {
        if ((entry.attributes & attribute::kDirectory) == 0) return false;
        if ((entry.attributes & attribute::kReparsePoint) != 0) return false;
        const bool known = entry.volume != 0 || entry.index != 0;
        return !known || entered.insert({entry.volume, entry.index}).second;
    }
};

}  // namespace

void FileList(Interpreter& in, ListTarget& target) {
    const std::string path = in.RequireArg();
    const FileSelection selection = ParseFileAttributes(in.NextArg());
    if (in.Failed()) return;
    DirectoryScan scan{in, *target.items, selection};
    if (path.find('.') == std::string::npos) {
        const std::string prefix = path + in.ports.paths.Separator();
        scan.Scan(prefix + "*.*", prefix);
    } else {
        scan.Scan(path, std::string(in.ports.paths.DirectoryPart(path)));
    }
    target.items->SetPointer(0);
}

// Adds the files of the latest drop on the dialog, in short form with OPTION FILENAME,
// SHORT, and releases the drop: a second DROPFILES adds nothing until the next drop.
void DropFiles(Interpreter& in, ListTarget& target) {
    auto& dropped = in.DroppedFiles;
    if (dropped) {
        for (std::string& name : *dropped) {
            if (name.size() > kMaxDroppedName) name.resize(kMaxDroppedName);
            if (in.ShortNames) {
                const auto shortName = in.ports.fileSystem.ShortPath(name);
                name = shortName && shortName->size() <= kMaxShortName ? *shortName : std::string();
            }
            target.items->Add(std::move(name));
        }
        dropped.reset();
    }
    target.items->SetPointer(0);
}

namespace {

// Adds the subkey or value names of a registry key; an unknown root or a key that does not
// open adds nothing.
void AddRegistryNames(Interpreter& in, ListTarget& target, bool subkeys) {
    const std::string rootWord = in.RequireArg();
    const std::string key = in.RequireArg();
    if (in.Failed()) return;
    const auto root = RegistryRootOf(rootWord);
    if (!root || in.RegBufSize < 1) return;
    Registry& registry = in.ports.registry;
    const auto size = static_cast<std::size_t>(in.RegBufSize);
    for (std::string& name :
         subkeys ? registry.SubkeyNames(*root, key, size) : registry.ValueNames(*root, key, size))
        target.items->Add(std::move(name));
}

}  // namespace

void RegistryKeys(Interpreter& in, ListTarget& target) {
    AddRegistryNames(in, target, true);
}

void RegistryValues(Interpreter& in, ListTarget& target) {
    AddRegistryNames(in, target, false);
}

}  // namespace corvane
