// LIST list, operation [, arguments]: creates, fills, edits, saves and releases lists.
#include <array>

#include "base/conversions.h"
#include "interp/interpreter.h"
#include "lists/list_commands.h"
#include "lists/list_primitives.h"
#include "lists/list_sources.h"
#include "lists/list_store.h"
#include "lists/list_words.h"
#include "platform/clipboard.h"
#include "platform/file_system.h"

namespace corvane {
namespace {

// Counts the characters behind the opening quote; LOADTEXT drops what a longer script line has
// beyond them.
constexpr std::size_t kMaxTextLine = 1023;

using Operation = void (*)(Interpreter&, ListTarget&);

// A control is not created by LIST: CREATE on one fails like CREATE on a list that exists.
void Create(Interpreter& in, ListTarget& target) {
    // CommandList lets CREATE through without a list, so null items here mean a free slot.
    if (!target.IsScriptList() || target.items != nullptr) {
        in.Fail(RunErrorCode::BadList, "LIST CREATE", [&] {
            return target.IsScriptList() ? "list " + std::to_string(target.slot) + " exists already"
                                         : std::string("a list control is not created by LIST");
        });
        return;
    }
    const bool sorted = EqualsIgnoringCase(in.NextArg(), "SORTED");
    ListsOf(in).Slot(target.slot) = std::make_unique<ScriptList>(sorted);
}

void Close(Interpreter& in, ListTarget& target) {
    // A dialog control is left as it is, with no error. After the reset target.items points to a
    // released list and must not be used.
    if (target.IsScriptList()) ListsOf(in).Slot(target.slot).reset();
}

void Seek(Interpreter& in, ListTarget& target) {
    const std::string text = in.NextArg();
    const std::int32_t index = ToInt(text);
    // An empty list accepts no index, not even 0. On failure the pointer stays where it was.
    if (index >= 0 && index < target.items->Count()) {
        target.items->SetPointer(index);
    } else {
        in.Fail(RunErrorCode::ListIndexOutOfRange, "LIST SEEK",
                [&] { return "the list has no item " + Quoted(text); });
    }
}

void Assign(Interpreter& in, ListTarget& target) {
    const std::string name = in.RequireArg();
    // The source is resolved before the clearing, so that a wrong name leaves the items in place.
    ListItems* source = ResolveExistingList(in, name);
    if (source == nullptr) return;
    ListItems& list = *target.items;
    list.Clear();
    for (std::int32_t i = 0; i < source->Count(); ++i)
        list.Add(source->ItemAt(i));
    list.SetPointer(0);
}

void LoadFile(Interpreter& in, ListTarget& target) {
    const std::string name = in.RequireArg();
    if (in.Failed()) return;
    const auto text = in.ports.fileSystem.ReadWholeFile(in.ResolveScriptFile(name));
    if (!text) {
        in.NumberValid = false;
        return;
    }
    ReplaceWithLines(*target.items, *text);
    target.items->SetPointer(0);
}

void SaveFile(Interpreter& in, ListTarget& target) {
    const std::string name = in.RequireArg();
    if (in.Failed()) return;
    in.NumberValid = in.ports.fileSystem.ReplaceWholeFile(name, JoinedLines(*target.items));
    target.items->SetPointer(0);
}

void Put(Interpreter& in, ListTarget& target) {
    PutAtPointer(*target.items, in.NextArg());
}

void Add(Interpreter& in, ListTarget& target) {
    target.items->Add(in.NextArg());
}

void Delete(Interpreter& in, ListTarget& target) {
    DeleteAtPointer(in, *target.items);
}

void Clear(Interpreter&, ListTarget& target) {
    target.items->Clear();
}

void Insert(Interpreter& in, ListTarget& target) {
    InsertAtPointer(*target.items, in.NextArg());
}

void Copy(Interpreter& in, ListTarget& target) {
    in.ports.clipboard.SetText(JoinedLines(*target.items));
}

void Paste(Interpreter& in, ListTarget& target) {
    const auto text = in.ports.clipboard.Text();
    in.NumberValid = text.has_value();
    if (!text) return;
    // ReplaceWithLines clears the list, which takes a script list's pointer to 0, so it is saved
    // and put back. It may then lie behind the last item: pointer 5 stays 5 after a paste of three
    // lines.
    const std::int32_t pointer = target.items->Pointer();
    ReplaceWithLines(*target.items, *text);
    if (target.IsScriptList()) target.items->SetPointer(pointer);
}

// Takes the lines behind the command that begin with a double quote. The block also ends
// with the last line of the script.
void LoadText(Interpreter& in, ListTarget& target) {
    ListItems& list = *target.items;
    list.Clear();
    const auto lineCount = static_cast<std::int32_t>(in.ScriptLines.size());
    while (in.CurrentLine + 1 < lineCount) {
        const std::string_view line = in.ScriptLines[static_cast<std::size_t>(in.CurrentLine + 1)];
        if (line.empty() || line.front() != '"') break;
        list.Add(std::string(line.substr(1, kMaxTextLine)));
        ++in.CurrentLine;
    }
}

constexpr auto kOperations = kListOperations.Bind<Operation>({
    {"CREATE", Create},
    {"CLOSE", Close},
    {"SEEK", Seek},
    {"ASSIGN", Assign},
    {"LOADFILE", LoadFile},
    {"FILELIST", FileList},
    {"DROPFILES", DropFiles},
    {"SAVEFILE", SaveFile},
    {"PUT", Put},
    {"ADD", Add},
    {"DELETE", Delete},
    {"CLEAR", Clear},
    {"REGKEYS", RegistryKeys},
    {"REGVALS", RegistryValues},
    {"INSERT", Insert},
    {"COPY", Copy},
    {"PASTE", Paste},
    {"LOADTEXT", LoadText},
});

}  // namespace

// The first place of the word in the packed string decides, so the shortened LOADT counts, while
// LOAD is found in LOADFILE first and does not.
bool IsLoadTextOperation(std::string_view word) {
    return FirstPositionIgnoringCase(kListOperations.packed, word) ==
           kListOperations.PositionOf("LOADTEXT");
}

void CommandList(Interpreter& in) {
    ListTarget target;
    if (!ResolveList(in, in.RequireArg(), target)) return;
    const std::string word = in.RequireArg();
    const int position = in.MatchKeyword(word, kListOperations.packed);
    if (target.IsScriptList() && position > kListOperations.PositionOf("CREATE") &&
        target.items == nullptr) {
        FailListNotCreated(in, target.slot);
        return;
    }
    in.NumberValid = true;
    const auto* operation = kOperations.Find(position);
    if (operation == nullptr) {
        if (!in.Failed())
            in.Fail(RunErrorCode::BadList, [&] { return Quoted(word) + " is no LIST operation"; });
        return;
    }
    operation->value(in, target);
}

}  // namespace corvane
