#pragma once
// What every list target offers, a script list or a list control of the dialog: its items
// by index and its current-item pointer. The lists and the dialog both implement it, so it
// lives below both. The operations built on these (delete, put and insert at the pointer)
// are the same for both kinds and live in lists/list_primitives.h.
#include <cstdint>
#include <string>

namespace corvane {

class ListItems {
public:
    virtual ~ListItems() = default;
    virtual std::int32_t Count() = 0;
    // The script list's ListPointer, or the control's selected index (-1 for none).
    virtual std::int32_t Pointer() = 0;
    virtual void SetPointer(std::int32_t index) = 0;
    // The item at an index from 0 to Count - 1.
    virtual const std::string& ItemAt(std::int32_t index) = 0;
    // Moves the pointer to the next item; a control selects nothing after its last item.
    virtual void Advance() = 0;
    virtual void RemoveAt(std::int32_t index) = 0;
    virtual void ReplaceAt(std::int32_t index, std::string text) = 0;
    virtual void Add(std::string text) = 0;
    // Inserts before the item at the index; at the end when the index equals Count.
    virtual void InsertAt(std::int32_t index, std::string text) = 0;
    // Removes every item; a script list's pointer becomes 0.
    virtual void Clear() = 0;
};

}  // namespace corvane
