/*
 * Works out what surrounds a place in a script line. ContextAt finds the command in the runtime's
 * tables and then walks once from the command word to the place, keeping a stack of the open
 * parentheses; the top of the stack is the innermost call or item, and the separators counted on
 * the way give the argument and parameter. SelectWord turns written words into the tables'
 * spelling, for item names as well as for the operation word.
 */
#include "line_context.h"

#include <vector>

#include "base/text.h"
#include "base/word_table.h"
#include "interp/keyword_table.h"
#include "interp/script_lines.h"
#include "keywords/command_table.h"
#include "keywords/function_table.h"
#include "keywords/word_catalogue.h"

namespace corvane::cvls {
namespace {

// One parenthesis still open at the place. The name is empty when no known function or item stands
// before it; it is pushed all the same, so that its ")" closes the right frame.
struct Frame {
    std::string name;
    std::size_t parameter = 0;
    char separator;  // "," in a call, ";" in an item
};

// The trimmed text of the command's argument of that index, up to the place at most.
std::string ArgumentText(std::string_view line, std::size_t from, std::size_t index,
                         std::size_t stop) {
    std::size_t n = 0;
    std::size_t start = from;
    for (std::size_t i = from; i <= stop && i <= line.size(); ++i) {
        // The end tests come first, so line[i] is not read past the line. In "LIST 1,add,x" with
        // from at 4, the pieces are " 1", "add" and "x", and index 1 gives "add".
        if (i == line.size() || i == stop || line[i] == ',') {
            if (n == index) {
                std::string text(line.substr(start, i - start));
                const std::size_t first = text.find_first_not_of(' ');
                const std::size_t last = text.find_last_not_of(' ');
                return first == std::string::npos ? "" : text.substr(first, last - first + 1);
            }
            ++n;
            start = i + 1;
        }
    }
    return {};
}

}  // namespace

bool WordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool NameCharacter(char c) {
    return WordCharacter(c) || c == '_';
}

std::string SelectWord(std::string_view owner, std::string_view written) {
    if (written.empty()) return {};
    for (const WordList& list : WordLists()) {
        if (list.owner != owner) continue;
        // Position 0 means no match. Otherwise the result is the first word of the list that has
        // the position which the written text selects; failing that, the next list of the same
        // owner is tried.
        const int position = FirstPositionIgnoringCase(list.packed, written);
        for (const std::string_view word : list.words) {
            if (position != 0 && FirstPosition(list.packed, word) == position)
                return std::string(word);
        }
    }
    return {};
}

LineContext ContextAt(std::string_view line, std::size_t byte) {
    LineContext context;
    const LineWord word = FindLineWord(line);
    if (word.kind != LineWord::Kind::Command) return context;
    std::string scratch;
    if (const KeywordEntry* command =
            FindCommand(line.substr(word.start, word.end - word.start), scratch))
        context.command = command->keyword;
    const std::size_t stop = std::min(byte, line.size());
    std::vector<Frame> frames;
    bool quoted = false;
    // The place itself is not read: a cursor right before a "(" is still outside it, one right
    // behind it is inside.
    for (std::size_t i = word.end; i < stop; ++i) {
        const char c = line[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == '(') {
            // "@NAME(" opens a call, "NAME(" of an item type an item.
            std::size_t start = i;
            // Going back stops at the end of the command word, so the command is not taken for the
            // name of an item.
            while (start > word.end && WordCharacter(line[start - 1]))
                --start;
            const std::string_view name = line.substr(start, i - start);
            if (start > 0 && line[start - 1] == '@') {
                const KeywordEntry* function = FindFunction(name, scratch);
                frames.push_back({function ? "@" + std::string(function->keyword) : "", 0, ','});
            } else {
                const std::string item = SelectWord("DIALOG CREATE", name);
                frames.push_back({item.empty() ? "" : item + "(", 0, ';'});
            }
        } else if (c == ')') {
            // A ")" with nothing open is passed over.
            if (!frames.empty()) frames.pop_back();
        } else if (!frames.empty() && c == frames.back().separator) {
            // Just the innermost frame counts, and by its own separator: behind "@SUBSTR(a,b," the
            // parameter is 2, while the command's argument has not moved.
            ++frames.back().parameter;
        } else if (frames.empty() && c == ',') {
            ++context.argument;
        }
    }
    if (!frames.empty()) {
        context.inside = frames.back().name;
        context.parameter = frames.back().parameter;
    }
    // The operation word: the first argument, LIST's second.
    const std::size_t operationIndex = context.command == "LIST" ? 1 : 0;
    // Searched in the whole line and not just up to the place, so the operation is known even when
    // the cursor stands before it.
    context.operation =
        SelectWord(context.command, ArgumentText(line, word.end, operationIndex, line.size()));
    return context;
}

}  // namespace corvane::cvls
