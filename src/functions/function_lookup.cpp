#include "functions/function_lookup.h"

#include <algorithm>

#include "functions/function_table.h"

namespace corvane {

const KeywordEntry* FunctionLookup::Search(std::string_view name) {
    return name.empty() ? nullptr : FindFunction(name, scratch_);
}

const KeywordEntry* FunctionLookup::Remember(std::string_view name) {
    Slot& slot = slots_[SlotIndex(name)];
    slot.entry = Search(name);
    std::copy(name.begin(), name.end(), slot.name.begin());
    slot.size = name.size();
    return slot.entry;
}

}  // namespace corvane
