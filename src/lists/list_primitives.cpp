/*
 * Edits a list at its pointer and converts between items and text with line ends. It works through
 * the ListItems interface alone, so script lists and dialog controls share it. PointerValid
 * decides whether deleting and replacing have an item to act on.
 */
#include "lists/list_primitives.h"

#include "interp/interpreter.h"

namespace corvane {

bool PointerValid(ListItems& list) {
    const std::int32_t pointer = list.Pointer();
    return pointer >= 0 && pointer < list.Count();
}

void DeleteAtPointer(Interpreter& in, ListItems& list) {
    if (!PointerValid(list)) {
        in.Fail(RunErrorCode::ListIndexOutOfRange, "the list pointer is on no item");
        return;
    }
    const std::int32_t pointer = list.Pointer();
    list.RemoveAt(pointer);
    // Removing the last of three items at pointer 2 moves the pointer to 1; removing the only item
    // leaves it at 0. Elsewhere it stays and is on the item that followed.
    if (pointer >= list.Count() && pointer > 0) list.SetPointer(pointer - 1);
}

void PutAtPointer(ListItems& list, std::string text) {
    if (PointerValid(list)) {
        list.ReplaceAt(list.Pointer(), std::move(text));
    } else {
        list.Add(std::move(text));
    }
}

void InsertAtPointer(ListItems& list, std::string text) {
    list.InsertAt(list.Pointer(), std::move(text));
}

void ReplaceWithLines(ListItems& list, std::string_view text) {
    list.Clear();
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        list.Add(std::string(text.substr(pos, end - pos)));
        pos = end;
        if (pos < text.size()) {
            // CR LF counts as one line end, so "a", CR LF, CR LF, "b" gives "a", an empty item and
            // "b". A line end closing the text adds no empty item.
            const bool pair = text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n';
            pos += pair ? 2 : 1;
        }
    }
}

std::string JoinedLines(ListItems& list) {
    std::string text;
    const std::int32_t count = list.Count();
    for (std::int32_t i = 0; i < count; ++i) {
        text += list.ItemAt(i);
        text += "\r\n";
    }
    return text;
}

}  // namespace corvane
