#pragma once
// The pointer operations shared by every list target.
#include <string>
#include <string_view>

#include "interp/list_items.h"

namespace corvane {

class Interpreter;

bool PointerValid(ListItems& list);
// Removes the item at the pointer and keeps the pointer inside the list; RunError 19 when
// the pointer indicates no item.
void DeleteAtPointer(Interpreter& in, ListItems& list);
// Replaces the item at the pointer, or adds the text when the pointer indicates no item.
void PutAtPointer(ListItems& list, std::string text);
void InsertAtPointer(ListItems& list, std::string text);
// Replaces the items with the lines of a text (ended by CR, LF or CR LF).
void ReplaceWithLines(ListItems& list, std::string_view text);
// The items, each followed by CR LF.
std::string JoinedLines(ListItems& list);

}  // namespace corvane
