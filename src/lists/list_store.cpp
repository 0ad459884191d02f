#include "lists/list_store.h"

#include "functions/conversions.h"
#include "interp/interpreter.h"

namespace corvane {
namespace {

bool IsIdentifier(std::string_view text) {
    const auto letter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    if (text.empty() || !letter(text.front())) return false;
    for (const char c : text) {
        if (!letter(c) && !(c >= '0' && c <= '9')) return false;
    }
    return true;
}

}  // namespace

void ListStore::Reset() {
    for (auto& slot : slots_)
        slot.reset();
}

bool ResolveList(Interpreter& in, const std::string& text, ListTarget& target) {
    const std::int32_t number = text.empty() ? kInvalidNumber : ToInt(text);
    if (number >= 1 && number <= kScriptListCount) {
        target = {number, in.Lists.Slot(number).get()};
        in.RunError = 0;
        return true;
    }
    if (in.DialogExists && in.Lists.controls != nullptr && IsIdentifier(text)) {
        if (ListItems* control = in.Lists.controls->FindListControl(text)) {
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

ListItems* ResolveExistingList(Interpreter& in, const std::string& text) {
    ListTarget target;
    if (!ResolveList(in, text, target)) return nullptr;
    if (target.items == nullptr) FailListNotCreated(in, target.slot);
    return target.items;
}

}  // namespace corvane
