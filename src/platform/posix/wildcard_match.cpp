#include "platform/posix/wildcard_match.h"

#include <string>

#include "base/text.h"

namespace corvane {
namespace {

enum class Token { AnyRun, RunBeforeLastDot, AnyOne, DotOrEnd, Literal };

// What the pattern character at i stands for, given the character after it.
Token TokenAt(std::string_view pattern, std::size_t i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const bool atEnd = i + 1 == pattern.size();
    switch (pattern[i]) {
        case '*':
            return next == '.' ? Token::RunBeforeLastDot : Token::AnyRun;
        case '?':
            return Token::AnyOne;
        case '.':
            return atEnd || next == '*' || next == '?' ? Token::DotOrEnd : Token::Literal;
        default:
            return Token::Literal;
    }
}

// Stars alone, or "*.*" (as Windows reads it, any name with or without a dot): the patterns
// that list a whole directory, answered without matching.
bool MatchesEveryName(std::string_view pattern) {
    return pattern == "*.*" ||
           (!pattern.empty() && pattern.find_first_not_of('*') == std::string_view::npos);
}

}  // namespace

// Keeps the set of name positions the pattern read so far can have reached, one pattern
// character at a time: length times length steps at most, whatever the pattern.
bool MatchesWildcards(std::string_view pattern, std::string_view name) {
    if (MatchesEveryName(pattern)) return true;
    const std::size_t lastDot = name.rfind('.');
    std::string reached(name.size() + 1, '\0'), next(name.size() + 1, '\0');
    reached.front() = 1;
    for (std::size_t p = 0; p < pattern.size(); ++p) {
        const Token token = TokenAt(pattern, p);
        next.assign(next.size(), '\0');
        bool running = false;  // a run token carries a reached position onwards
        for (std::size_t n = 0; n <= name.size(); ++n) {
            const bool at = reached[n] != 0;
            switch (token) {
                case Token::AnyRun:
                    running = running || at;
                    next[n] = running;
                    break;
                case Token::RunBeforeLastDot:
                    running = running || at;
                    next[n] = running;
                    if (n == lastDot) running = false;
                    break;
                case Token::AnyOne:
                    if (at && n < name.size()) next[n + 1] = 1;
                    break;
                case Token::DotOrEnd:
                    if (at && n == name.size()) next[n] = 1;
                    if (at && n < name.size() && name[n] == '.') next[n + 1] = 1;
                    break;
                case Token::Literal:
                    if (at && n < name.size() && UpperCase(name[n]) == UpperCase(pattern[p]))
                        next[n + 1] = 1;
                    break;
            }
        }
        reached.swap(next);
    }
    return reached.back() != 0;
}

}  // namespace corvane
