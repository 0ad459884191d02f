#include "lists/list_primitives.h"

#include <algorithm>

#include "interp/interpreter.h"

namespace corvane {

namespace {

// Moves the pointer, leaving alone a pointer that is there already: a control whose item is
// selected anew also takes the item's text into its field.
void KeepPointerAt(ListItems& list, std::int32_t index) {
    if (list.Pointer() != index) list.SetPointer(index);
}

}  // namespace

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
    // The pointer now indicates the item after the removed one, or the new last item; a
    // control may have ended its selection with the item, so it is set again.
    const std::int32_t count = list.Count();
    if (count > 0) KeepPointerAt(list, std::min(pointer, count - 1));
}

void PutAtPointer(ListItems& list, std::string text) {
    if (PointerValid(list)) {
        list.ReplaceAt(list.Pointer(), std::move(text));
    } else {
        list.Add(std::move(text));
    }
}

// The pointer keeps its index and so indicates the new item; a control's selection would
// otherwise follow the item that it had selected.
void InsertAtPointer(ListItems& list, std::string text) {
    const std::int32_t pointer = list.Pointer();
    list.InsertAt(pointer, std::move(text));
    KeepPointerAt(list, pointer);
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
