#include "interp/line_template.h"

#include <algorithm>
#include <array>

namespace corvane {
namespace {

using Kind = LineToken::Kind;
constexpr std::uint32_t kNone = UINT32_MAX;

// For each character, 1 + the slot it names in a reference ("0" names %0: 0), or 0.
constexpr std::array<std::uint8_t, 256> MakeSlotTable() {
    // Zero marks a character that names nothing, so slots are stored one higher: "0" gives 1, "9"
    // gives 10, "A" and "a" give 11, "Z" gives 36.
    std::array<std::uint8_t, 256> table{};
    table[static_cast<unsigned char>('0')] = 1;
    for (int digit = 1; digit <= 9; ++digit)
        table[static_cast<unsigned char>('0' + digit)] = static_cast<std::uint8_t>(digit + 1);
    for (int letter = 0; letter < 26; ++letter) {
        const auto slot = static_cast<std::uint8_t>(11 + letter);
        table[static_cast<unsigned char>('A' + letter)] = slot;
        table[static_cast<unsigned char>('a' + letter)] = slot;
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> kSlotTable = MakeSlotTable();

// The piece a special character makes, or Text for a plain one.
Kind KindOf(char c) {
    switch (c) {
        case ' ':
            return Kind::Blank;
        case ',':
            return Kind::Comma;
        case '(':
            return Kind::Open;
        case ')':
            return Kind::Close;
        case '"':
            return Kind::Quote;
        case '@':
            return Kind::Call;
        // "%" lands here too: whether it begins a variable depends on the next character, which
        // Piece looks at.
        default:
            return Kind::Text;
    }
}

class Compiler {
public:
    Compiler(std::string_view line, std::uint32_t split)
        : line_(line), size_(static_cast<std::uint32_t>(line.size())), split_(split) {}

    LineTemplate Compile() {
        result_.text = line_;
        result_.tokens.reserve(size_ / 2 + 2);
        for (std::uint32_t i = 0; i < size_;) {
            if (i == split_) EndText(i);
            i = Piece(i);
        }
        EndText(size_);
        result_.end = static_cast<std::uint32_t>(result_.tokens.size());
        result_.tokens.push_back({Kind::End, 0, size_, {0}});
        LinkQuotes();
        result_.tokens.shrink_to_fit();  // the template lives as long as the run
        result_.calls.shrink_to_fit();
        return std::move(result_);
    }

private:
    // Adds the piece that begins at index i; gives the index behind it.
    std::uint32_t Piece(std::uint32_t i) {
        const char c = line_[i];
        Kind kind = KindOf(c);
        std::uint8_t slot = 0;
        if (c == '%' && i + 1 < size_) {
            // "%" before a character that names no variable is plain text.
            slot = kSlotTable[static_cast<unsigned char>(line_[i + 1])];
            if (slot != 0) kind = Kind::Variable;
        }
        if (kind == Kind::Text) {
            if (textStart_ == kNone) textStart_ = i;
            return i + 1;
        }
        EndText(i);
        const auto index = static_cast<std::uint32_t>(result_.tokens.size());
        const std::uint32_t size = kind == Kind::Variable ? 2 : 1;
        LineToken token{kind, static_cast<std::uint8_t>(slot - 1), i, {size}};
        if (kind == Kind::Quote) quotes_.push_back(index);
        if (kind == Kind::Open) OpenCalls(i, index);
        if (kind == Kind::Call) {
            token.link = static_cast<std::uint32_t>(result_.calls.size());
            result_.calls.push_back({i, CallPiece::kNoParenthesis, false, nullptr});
            waiting_.push_back(token.link);
        }
        result_.tokens.push_back(token);
        return i + size;
    }

    void EndText(std::uint32_t i) {
        if (textStart_ == kNone) return;
        result_.tokens.push_back({Kind::Text, 0, textStart_, {i - textStart_}});
        textStart_ = kNone;
    }

    // A "(" at index i opens the calls waiting for one whose "@" lies two characters or more
    // before it; as the line's last character it opens none, and they fail.
    void OpenCalls(std::uint32_t i, std::uint32_t index) {
        // In "@A(x" the "(" at 2 opens the call at 0; in "@(" it is too near and the call goes on
        // waiting. One "(" can open several: "@A@B(x" gives both calls the same piece.
        const auto opens = [&](std::uint32_t call) { return result_.calls[call].at + 2 <= i; };
        for (const std::uint32_t call : waiting_) {
            if (opens(call) && i + 1 < size_) result_.calls[call].open = index;
        }
        std::erase_if(waiting_, opens);
    }

    // A quote's text runs up to the next quote of the line, or to its end.
    void LinkQuotes() {
        for (std::size_t q = 0; q < quotes_.size(); ++q) {
            const bool closed = q + 1 < quotes_.size();
            result_.tokens[quotes_[q]].link = closed ? quotes_[q + 1] + 1 : result_.end;
        }
    }

    std::string_view line_;
    std::uint32_t size_;
    std::uint32_t split_;
    std::uint32_t textStart_ = kNone;
    std::vector<std::uint32_t> quotes_;   // the Quote pieces in order
    std::vector<std::uint32_t> waiting_;  // calls whose "(" has not come yet
    LineTemplate result_;
};

}  // namespace

std::uint8_t ReferenceSlot(char name) {
    return static_cast<std::uint8_t>(kSlotTable[static_cast<unsigned char>(name)] - 1);
}

LineTemplate CompileLine(std::string_view line, std::uint32_t split) {
    return Compiler(line, split).Compile();
}

// Binary search for the first piece starting at or behind the index, so an index inside a piece
// gives the following one: in "AB CD", 3 gives piece 2, the text "CD", and 1 gives the blank.
std::uint32_t LineTemplate::TokenAt(std::uint32_t index) const {
    const auto found =
        std::lower_bound(tokens.begin(), tokens.end(), index,
                         [](const LineToken& token, std::uint32_t at) { return token.start < at; });
    return static_cast<std::uint32_t>(found - tokens.begin());
}

// Quotes are jumped over by their link, so a comma or variable inside them does not count. A ")"
// is passed like plain text, as in a command's argument. Links lead forward, so the walk ends at
// the End piece at the latest.
bool LineTemplate::ConstantArgument(std::uint32_t from) const {
    for (std::uint32_t i = from;;) {
        switch (tokens[i].kind) {
            case Kind::End:
            case Kind::Comma:
                return true;
            case Kind::Variable:
            case Kind::Call:
                return false;
            case Kind::Quote:
                i = tokens[i].link;
                break;
            default:
                ++i;
                break;
        }
    }
}

// Looks at the piece at from as well, and at variables between quotes, which are pieces like the
// others.
bool LineTemplate::ReferencesAfter(std::uint32_t from, std::uint8_t slot) const {
    return std::any_of(tokens.begin() + from, tokens.end(), [slot](const LineToken& token) {
        return token.kind == Kind::Variable && token.slot == slot;
    });
}

}  // namespace corvane
