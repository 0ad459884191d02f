#pragma once
// The nine script lists and the way a script names a list target: a number from 1 to 9 or
// the name of a list control of the dialog.
#include <array>
#include <memory>
#include <string>

#include "interp/list_items.h"
#include "lists/script_list.h"

namespace corvane {

class Interpreter;

inline constexpr int kScriptListCount = 9;

// A resolved list argument: a script list slot (its list is none while the slot is empty),
// or a dialog control (slot 0).
struct ListTarget {
    int slot = 0;
    ListItems* items = nullptr;
    bool IsScriptList() const { return slot != 0; }
};

class ListStore {
public:
    std::unique_ptr<ScriptList>& Slot(int number) {
        return slots_[static_cast<std::size_t>(number - 1)];
    }
    // Releases every list; the start and the end of a run.
    void Reset();

private:
    std::array<std::unique_ptr<ScriptList>, kScriptListCount> slots_;
};

// The nine script lists of the run, made on first use.
ListStore& ListsOf(Interpreter& in);

// Resolves a list argument. On failure sets RunError 4 and gives no target; on success
// RunError is 0, also when it held a code before.
bool ResolveList(Interpreter& in, const std::string& text, ListTarget& target);

// Sets RunError 4 for a script list that is used before LIST CREATE made it.
void FailListNotCreated(Interpreter& in, std::int32_t slot);

// Resolves a list argument that must name an existing list: a created script list or a
// dialog control. Sets RunError 4 otherwise.
ListItems* ResolveExistingList(Interpreter& in, const std::string& text);

}  // namespace corvane
