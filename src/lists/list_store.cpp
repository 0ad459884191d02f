/*
 * Turns a script's list argument into a ListTarget. A number picks a script list slot, and other
 * text is looked up among the dialog's list controls. ResolveList accepts an empty slot, which
 * CREATE needs, while ResolveExistingList refuses it.
 */
#include "lists/list_store.h"

#include "base/conversions.h"
#include "base/text.h"
#include "interp/interpreter.h"

namespace corvane {

ListStore& ListsOf(Interpreter& in) {
    return in.ListFamily.Get();
}

void ListStore::Reset() {
    for (auto& slot : slots_)
        slot.reset();
}

bool ResolveList(Interpreter& in, const std::string& text, ListTarget& target) {
    const std::int32_t number = text.empty() ? kInvalidNumber : ToInt(text);
    if (number >= 1 && number <= kScriptListCount) {
        // The target only borrows the list, which the slot owns; items is null while the slot is
        // empty.
        target = {number, ListsOf(in).Slot(number).get()};
        in.RunError = 0;
        return true;
    }
    if (in.DialogExists && in.Controls != nullptr && IsIdentifier(text)) {
        if (ListItems* control = in.Controls->FindListControl(text)) {
            target = {0, control};
            in.RunError = 0;
            return true;
        }
    }
    in.Fail(RunErrorCode::BadList,
            [&] { return Quoted(text) + " is no list 1 to 9 and no list control"; });
    return false;
}

void FailListNotCreated(Interpreter& in, std::int32_t slot) {
    in.Fail(RunErrorCode::BadList,
            [&] { return "list " + std::to_string(slot) + " is not created"; });
}

// On null the failure is already recorded, so callers just return.
ListItems* ResolveExistingList(Interpreter& in, const std::string& text) {
    ListTarget target;
    if (!ResolveList(in, text, target)) return nullptr;
    if (target.items == nullptr) FailListNotCreated(in, target.slot);
    return target.items;
}

}  // namespace corvane
