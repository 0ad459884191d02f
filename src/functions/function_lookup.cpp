/*
 * Looks functions up by name and keeps each result in the slot its key selects, replacing the
 * entry there; a null result is kept as well.
 */
#include "functions/function_lookup.h"

#include "functions/function_table.h"

namespace corvane {

const KeywordEntry* FunctionLookup::Search(std::string_view name) {
    return name.empty() ? nullptr : FindFunction(name, scratch_);
}

const KeywordEntry* FunctionLookup::Remember(const Key& key, std::string_view name) {
    Slot& slot = slots_[SlotIndex(key)];
    slot.key = key;
    slot.entry = Search(name);
    return slot.entry;
}

}  // namespace corvane
