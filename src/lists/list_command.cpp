// LIST list, operation [, arguments]: creates, fills, edits, saves and releases lists.
#include <array>

#include "functions/conversions.h"
#include "interp/interpreter.h"
#include "lists/list_commands.h"
#include "lists/list_primitives.h"
#include "lists/list_sources.h"
#include "lists/list_store.h"
#include "lists/list_words.h"

namespace corvane {
namespace {

constexpr std::size_t kMaxTextLine = 1023;

using Operation = void (*)(Interpreter&, ListTarget&);

// A control is not created by LIST: CREATE on one fails like CREATE on a list that exists.
void Create(Interpreter& in, ListTarget& target) {
    if (!target.IsScriptList() || target.items != nullptr) {
        in.Fail(RunErrorCode::BadList, "LIST CREATE", [&] {
            return target.IsScriptList() ? "list " + std::to_string(target.slot) + " exists already"
                                         : std::string("a list control is not created by LIST");
        });
        return;
    }
    const bool sorted = EqualsIgnoringCase(in.NextArg(), "SORTED");
    in.Lists.Slot(target.slot) = std::make_unique<ScriptList>(sorted);
}

void Close(Interpreter& in, ListTarget& target) {
    if (target.IsScriptList()) in.Lists.Slot(target.slot).reset();
}

void Seek(Interpreter& in, ListTarget& target) {
    const std::string text = in.NextArg();
    const std::int32_t index = ToInt(text);
    if (index >= 0 && index < target.items->Count()) {
        target.items->SetPointer(index);
    } else {
        in.Fail(RunErrorCode::ListIndexOutOfRange, "LIST SEEK",
                [&] { return "the list has no item " + Quoted(text); });
    }
}

void Assign(Interpreter& in, ListTarget& target) {
    const std::string name = in.RequireArg();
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
    if (in.RunError != 0) return;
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
    if (in.RunError != 0) return;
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
        const std::string& line = in.ScriptLines[static_cast<std::size_t>(in.CurrentLine + 1)];
        if (line.empty() || line.front() != '"') break;
        list.Add(line.substr(1, kMaxTextLine));
        ++in.CurrentLine;
    }
}

struct OperationEntry {
    consteval OperationEntry(std::string_view word, Operation handler)
        : position(kListOperations.PositionOf(word)), run(handler) {}
    int position;
    Operation run;
};

constexpr std::array kOperationTable{
    OperationEntry{"CREATE", Create},
    OperationEntry{"CLOSE", Close},
    OperationEntry{"SEEK", Seek},
    OperationEntry{"ASSIGN", Assign},
    OperationEntry{"LOADFILE", LoadFile},
    OperationEntry{"FILELIST", FileList},
    OperationEntry{"DROPFILES", DropFiles},
    OperationEntry{"SAVEFILE", SaveFile},
    OperationEntry{"PUT", Put},
    OperationEntry{"ADD", Add},
    OperationEntry{"DELETE", Delete},
    OperationEntry{"CLEAR", Clear},
    OperationEntry{"REGKEYS", RegistryKeys},
    OperationEntry{"REGVALS", RegistryValues},
    OperationEntry{"INSERT", Insert},
    OperationEntry{"COPY", Copy},
    OperationEntry{"PASTE", Paste},
    OperationEntry{"LOADTEXT", LoadText},
};

Operation FindOperation(int position) {
    for (const OperationEntry& entry : kOperationTable) {
        if (entry.position == position) return entry.run;
    }
    return nullptr;
}

}  // namespace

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
    const Operation run = FindOperation(position);
    if (run == nullptr) {
        if (in.RunError == 0)
            in.Fail(RunErrorCode::BadList, [&] { return Quoted(word) + " is no LIST operation"; });
        return;
    }
    run(in, target);
}

}  // namespace corvane
