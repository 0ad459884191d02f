#pragma once
// The values of the arguments that a line's reads assemble: where they are kept while the
// command or function that read them works, and how each is put together from its pieces.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace corvane {

// The texts of the arguments being read: a command's latest and, above it, those of each
// function call in progress. A text keeps its place until the call that read it ends (or,
// for a command's argument, until the command reads the next one), so a view of it stays
// valid that long; the storage of finished calls is used again.
class ArgumentStore {
public:
    // Storage for a command's argument: the calls of the previous one are over.
    std::string& ForCommand() {
        top_ = 0;
        return Take();
    }
    // Storage for the next argument of the function being called.
    std::string& Take() {
        if (top_ == texts_.size()) texts_.emplace_back();
        std::string& text = texts_[top_++];
        text.clear();
        return text;
    }
    std::size_t Mark() const { return top_; }
    // Frees the storage taken since the mark, when the call that took it ends.
    void Release(std::size_t mark) { top_ = mark; }

private:
    std::deque<std::string> texts_;  // a deque: growing moves none of them
    std::size_t top_ = 0;
};

// One argument's value as a read assembles it: pieces added in turn. The first piece stays
// where it is (a variable, the line, a quoted text) until a second one comes, so that an
// argument of one piece is never copied; a call's result is taken over, not copied, when
// it comes first. Blanks typed in the line are held back until something follows them:
// one of them before the argument's end is dropped.
class ArgumentValue {
public:
    // storage is empty, or holds the value's start when the value is appended to it in
    // place; in place, the value always ends up in storage.
    ArgumentValue(std::string& storage, bool inPlace) : storage_(storage), inPlace_(inPlace) {}

    void Add(std::string_view piece) {
        if (piece.empty()) return;
        if (blanks_ == 0 && !viewed_ && !inPlace_ && storage_.empty()) {
            view_ = piece;
            viewed_ = true;
            return;
        }
        AddCopy(piece);
    }
    // A call's result, whose characters may be taken over.
    void AddResult(std::string& result) {
        if (result.empty()) return;
        if (blanks_ == 0 && !viewed_ && storage_.empty()) {
            storage_.swap(result);
            return;
        }
        AddCopy(result);
    }
    void AddBlanks(int count) { blanks_ += count; }
    // The blanks held back become part of the value.
    void KeepBlanks() {
        if (blanks_ > 0) AddCopy({});
    }
    // The value: valid while its pieces and storage are.
    std::string_view Finish() {
        if (blanks_ > 1) {
            Flush();
            storage_.append(static_cast<std::size_t>(blanks_ - 1), ' ');
        }
        blanks_ = 0;
        return viewed_ ? view_ : std::string_view(storage_);
    }
    // True when the value lies in storage, which may then be taken over.
    bool Stored() const { return !viewed_; }

private:
    void AddCopy(std::string_view piece) {
        Flush();
        if (blanks_ > 0) {
            storage_.append(static_cast<std::size_t>(blanks_), ' ');
            blanks_ = 0;
        }
        storage_.append(piece);
    }
    void Flush() {
        if (!viewed_) return;
        storage_.assign(view_);
        viewed_ = false;
    }

    std::string& storage_;
    bool inPlace_;
    bool viewed_ = false;
    std::string_view view_;
    int blanks_ = 0;
};

}  // namespace corvane
