/*
 * Serves lines from a queue of inserted ones first, then from the stream, with one line of
 * lookahead. LineArrived and ReadFromStream both gather into partial_, so a blocking read
 * continues a line that a poll began.
 */
#include "platform/scripted/console_input.h"

#include "platform/console_streams.h"

namespace corvane {

ConsoleInput::ConsoleInput(std::FILE* in) : in_(in) {
    if (in_ != nullptr) std::setvbuf(in_, nullptr, _IONBF, 0);
}

std::optional<std::string> ConsoleInput::ReadLine() {
    if (!hasPeeked_) return ReadFromStream();
    hasPeeked_ = false;
    return std::move(peeked_);
}

// hasPeeked_ is separate from peeked_ because an empty peeked_ is itself an answer: the end of
// input.
const std::optional<std::string>& ConsoleInput::PeekLine() {
    if (!hasPeeked_) {
        peeked_ = ReadFromStream();
        hasPeeked_ = true;
    }
    return peeked_;
}

bool ConsoleInput::LineArrived() {
    if (hasPeeked_ || in_ == nullptr || !inserted_.empty()) return true;
    while (InputWaiting(in_)) {
        const int c = std::fgetc(in_);
        if (c == EOF || c == '\n') {
            peeked_ = EndLine(c == EOF);
            hasPeeked_ = true;
            return true;
        }
        partial_ += static_cast<char>(c);
    }
    return false;
}

void ConsoleInput::Insert(std::string line) {
    if (hasPeeked_) {
        // The peeked line returns to the queue first, so inserting "x" while "y" is peeked yields
        // "x", then "y".
        if (peeked_) inserted_.push_front(std::move(*peeked_));
        hasPeeked_ = false;
        inserted_.push_front(std::move(line));
        return;
    }
    inserted_.push_back(std::move(line));
}

std::optional<std::string> ConsoleInput::ReadFromStream() {
    if (!inserted_.empty()) {
        std::string line = std::move(inserted_.front());
        inserted_.pop_front();
        return line;
    }
    if (in_ == nullptr) return std::nullopt;
    int c = std::fgetc(in_);
    while (c != EOF && c != '\n') {
        partial_ += static_cast<char>(c);
        c = std::fgetc(in_);
    }
    return EndLine(c == EOF);
}

std::optional<std::string> ConsoleInput::EndLine(bool atEnd) {
    // A last line without a line feed still counts; only an end with nothing gathered ends the
    // input.
    if (atEnd && partial_.empty()) return std::nullopt;
    std::string line = std::move(partial_);
    partial_.clear();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace corvane
