#include "lists/list_sources.h"

#include "functions/file_entries.h"
#include "interp/interpreter.h"
#include "lists/list_store.h"
#include "platform/path_rules.h"
#include "system/registry_roots.h"

namespace corvane {
namespace {

constexpr char kSeparator = kPathSeparators.front();
constexpr std::size_t kMaxDroppedName = 511;
constexpr std::size_t kMaxShortName = 127;

struct DirectoryScan {
    Interpreter& in;
    ListItems& list;
    const FileSelection& selection;

    // Adds the entries a pattern finds; with the directories-only flag, each directory is
    // followed by its own tree, depth first.
    void Scan(const std::string& pattern, const std::string& prefix) {
        for (const FileEntry& entry : in.ports.fileSystem.Search(pattern, selection.mask)) {
            std::string text = FormatFileEntry(selection, prefix, entry, in.FieldSep);
            if (text.empty() || entry.name.front() == '.') continue;
            list.Add(std::move(text));
            if (selection.directoriesOnly && (entry.attributes & attribute::kDirectory) != 0) {
                const std::string below = prefix + entry.name + kSeparator;
                Scan(below + "*.*", below);
            }
        }
    }
};

std::string DirectoryPrefix(const std::string& pattern) {
    for (std::size_t i = pattern.size(); i > 0; --i) {
        if (IsPathSeparator(pattern[i - 1])) return pattern.substr(0, i);
    }
    return {};
}

}  // namespace

void FileList(Interpreter& in, ListTarget& target) {
    const std::string path = in.RequireArg();
    const FileSelection selection = ParseFileAttributes(in.NextArg());
    if (in.RunError != 0) return;
    DirectoryScan scan{in, *target.items, selection};
    if (path.find('.') == std::string::npos) {
        const std::string prefix = path + kSeparator;
        scan.Scan(prefix + "*.*", prefix);
    } else {
        scan.Scan(path, DirectoryPrefix(path));
    }
    target.items->SetPointer(0);
}

// Adds the files of the latest drop on the dialog, in short form with OPTION FILENAME,
// SHORT, and releases the drop: a second DROPFILES adds nothing until the next drop.
void DropFiles(Interpreter& in, ListTarget& target) {
    auto& dropped = in.DlgForm.DroppedFiles;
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
    if (in.RunError != 0) return;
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
