#pragma once
// The values of the arguments that a line's reads assemble: where they are kept while the
// command or function that read them works, and how each is put together from its pieces.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The texts of the arguments being read: a command's latest and, above it, those of each
// function call in progress. A text keeps its place until the call that read it ends (or,
// for a command's argument, until the command reads the next one), so a view of it stays
// valid that long; the storage of finished calls is used again.
class ArgumentStore {
public:
    // A command's argument is read: the calls of the previous one are over.
    void StartCommand() { top_ = 0; }
    // Storage for the argument being read.
    std::string& Take() {
        if (top_ == texts_.size()) texts_.push_back(std::make_unique<std::string>());
        std::string& text = *texts_[top_++];
        text.clear();
        return text;
    }
    std::size_t Mark() const { return top_; }
    // Frees the storage taken since the mark, when the call that took it ends.
    void Release(std::size_t mark) { top_ = mark; }

private:
    std::vector<std::unique_ptr<std::string>> texts_;  // growing moves none of the texts
    std::size_t top_ = 0;
};

// True when a text is long enough that taking its characters over costs less than copying
// them: a short one lies inside the string itself, and its copy is what a move does anyway.
inline bool WorthTakingOver(std::string_view text) {
    return text.size() >= sizeof(std::string);
}

// One argument's value as a read assembles it: pieces added in turn. The first piece stays
// where it is (a variable, the line, a quoted text) until a second one comes, so that an
// argument of one piece is never copied and takes no storage. A call's result that comes
// first is viewed where it is when the value may view results, else taken over when it is
// long. Blanks typed in the line are held back until something follows them: one of them
// before the argument's end is dropped.
class ArgumentValue {
public:
    // A value that takes storage from the store once it must be put together. A command's
    // argument may view a call's result: its call frame is used again only by the calls of
    // the command's next read, or of a later call in the same value (see BeforeCall).
    ArgumentValue(ArgumentStore& store, bool viewsResults)
        : store_(&store), viewsResults_(viewsResults) {}
    // A value appended in place to a text that holds its start: it always ends up there.
    explicit ArgumentValue(std::string& appendTo) : storage_(&appendTo) {}

    void Add(std::string_view piece) {
        if (piece.empty()) return;
        if (blanks_ == 0 && !viewed_ && storage_ == nullptr) {
            view_ = piece;
            viewed_ = true;
            return;
        }
        AddCopy(piece);
    }
    // A call's result, whose characters may be viewed or taken over.
    void AddResult(std::string& result) {
        if (result.empty()) return;
        if (blanks_ == 0 && !viewed_ && (storage_ == nullptr || storage_->empty())) {
            if (viewsResults_ && storage_ == nullptr) {
                view_ = result;
                viewed_ = true;
                result_ = &result;
                return;
            }
            if (WorthTakingOver(result)) {
                Storage().swap(result);
                return;
            }
        }
        AddCopy(result);
    }
    // A call of the value is about to use the call frame whose result the value may view.
    void BeforeCall() {
        if (result_ != nullptr) Storage();
    }
    void AddBlanks(int count) { blanks_ += count; }
    // The blanks held back become part of the value.
    void KeepBlanks() {
        if (blanks_ > 0) AddCopy({});
    }
    // The value: valid while its pieces and storage are.
    std::string_view Finish() {
        if (blanks_ > 1) Storage().append(static_cast<std::size_t>(blanks_ - 1), ' ');
        blanks_ = 0;
        if (viewed_) return view_;
        return storage_ != nullptr ? std::string_view(*storage_) : std::string_view();
    }
    // The text that holds the whole value and may be taken over: its storage or the result
    // it views; none when it views a variable or the line, or is empty.
    std::string* Owner() const { return viewed_ ? result_ : storage_; }

private:
    void AddCopy(std::string_view piece) {
        std::string& storage = Storage();
        if (blanks_ > 0) {
            storage.append(static_cast<std::size_t>(blanks_), ' ');
            blanks_ = 0;
        }
        storage.append(piece);
    }
    // The storage, holding every piece so far.
    std::string& Storage() {
        if (storage_ == nullptr) storage_ = &store_->Take();
        if (viewed_) {
            storage_->assign(view_);
            viewed_ = false;
            result_ = nullptr;
        }
        return *storage_;
    }

    ArgumentStore* store_ = nullptr;
    std::string* storage_ = nullptr;
    std::string* result_ = nullptr;  // the call result the value views, if it views one
    bool viewsResults_ = false;
    bool viewed_ = false;
    std::string_view view_;
    int blanks_ = 0;
};

}  // namespace corvane
