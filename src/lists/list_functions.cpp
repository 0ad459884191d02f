// COUNT, ITEM, NEXT, INDEX and MATCH: the functions that read lists.
#include "base/conversions.h"
#include "interp/interpreter.h"
#include "lists/list_commands.h"
#include "lists/list_primitives.h"
#include "lists/list_store.h"

namespace corvane {
namespace {

// Null means that RunError is already set; the callers then return without touching the result.
ListItems* ListArgument(Interpreter& in) {
    return ResolveExistingList(in, in.FuncArg());
}

// The item at the pointer as the result; NumberValid tells whether there was one.
bool TakeItem(Interpreter& in, ListItems& list) {
    if (!in.Succeeded(PointerValid(list))) return false;
    in.CallResult() = list.ItemAt(list.Pointer());
    return true;
}

}  // namespace

void FunctionCount(Interpreter& in) {
    if (ListItems* list = ListArgument(in)) IntToText(list->Count(), in.CallResult());
}

void FunctionItem(Interpreter& in) {
    if (ListItems* list = ListArgument(in)) TakeItem(in, *list);
}

// Moves on only after an item was taken. In a list of three, the call at pointer 2 returns the
// last item and leaves 3, so the next call finds no item and stays there.
void FunctionNext(Interpreter& in) {
    ListItems* list = ListArgument(in);
    if (list != nullptr && TakeItem(in, *list)) list->Advance();
}

void FunctionIndex(Interpreter& in) {
    if (ListItems* list = ListArgument(in)) IntToText(list->Pointer(), in.CallResult());
}

void FunctionMatch(Interpreter& in) {
    ListItems* list = ListArgument(in);
    if (list == nullptr) return;
    // The search includes the item at the pointer, so a repeated MATCH finds the same item again
    // until the pointer is moved. A negative pointer starts the search at item 0.
    const std::int32_t start = list->Pointer();
    if (start < 0 && list->Count() > 0) list->SetPointer(0);
    const std::string text = in.FuncArg();
    while (PointerValid(*list) &&
           FirstPositionIgnoringCase(list->ItemAt(list->Pointer()), text) == 0)
        list->Advance();
    if (PointerValid(*list)) {
        in.CallResult() = "1";
    } else {
        // Without a match the pointer returns to its old place, also a negative one, and the
        // result is left alone.
        list->SetPointer(start);
    }
}

}  // namespace corvane
