#pragma once
// Standard input of the console runtime, read a line at a time: the answers of the
// scripted user.
#include <cstdio>
#include <deque>
#include <optional>
#include <string>

namespace corvane {

class ConsoleInput {
public:
    // No stream is an input that has ended. The stream is made unbuffered, so that the
    // system sees every byte that has not been read (LineArrived asks it).
    explicit ConsoleInput(std::FILE* in);
    // The next line without its line end; nothing at the end of input.
    std::optional<std::string> ReadLine();
    // The line that ReadLine will return next, left in place.
    const std::optional<std::string>& PeekLine();
    // True when the next line, or the end of input, is there, so that PeekLine would not
    // wait; takes what has arrived of the line without waiting for the rest.
    bool LineArrived();
    // Puts a line before what has not been read yet: an action typed elsewhere.
    void Insert(std::string line);

private:
    std::optional<std::string> ReadFromStream();
    // The line gathered so far, ended by a line feed or by the end of input.
    std::optional<std::string> EndLine(bool atEnd);

    std::FILE* in_;
    std::string partial_;  // the bytes of the next line that have arrived so far
    std::optional<std::string> peeked_;
    bool hasPeeked_ = false;
    std::deque<std::string> inserted_;
};

}  // namespace corvane
