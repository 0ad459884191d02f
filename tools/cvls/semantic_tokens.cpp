/*
 * Colours a script by turning each line into typed tokens and encoding them as the number stream
 * of the protocol. LineTokens classifies a line by its leading word, with ScanArguments finding
 * strings, variables and calls behind it. It may return tokens out of order or overlapping;
 * SemanticTokens sorts them, drops overlaps and converts bytes to characters. The type and
 * modifier numbers only have meaning through the name lists sent by SemanticTokensLegend.
 */
#include "semantic_tokens.h"

#include <algorithm>
#include <vector>

#include "check/line_scan.h"
#include "dialog/item_types.h"
#include "dialog_outline.h"
#include "interp/script_lines.h"
#include "keywords/command_table.h"
#include "keywords/function_table.h"
#include "line_context.h"

namespace corvane::cvls {
namespace {

using nlohmann::json;

// Token types: command words are keywords; operation and item words enum members; labels
// functions; calls macros, as the runtime replaces a call by its result in the line.
enum TokenType {
    // The values are sent as indexes into kTypeNames, so a new type must be added at the same
    // position in both.
    kKeyword,
    kEnumMember,
    kFunction,
    kMacro,
    kVariable,
    kString,
    kComment,
    kType,
    kProperty
};
constexpr const char* kTypeNames[] = {"keyword", "enumMember", "function", "macro",   "variable",
                                      "string",  "comment",    "type",     "property"};
// Modifiers are bits that can be combined, and bit n stands for kModifierNames[n]: 1 is bit 0,
// "declaration", and 2 is bit 1, "defaultLibrary". A further one would have to be 4.
enum TokenModifier { kDeclaration = 1, kDefaultLibrary = 2 };
constexpr const char* kModifierNames[] = {"declaration", "defaultLibrary"};

struct Token {
    std::size_t start;  // bytes
    std::size_t end;
    int type;
    int modifiers = 0;
};

// Quoted text, variables and calls behind a place of the line.
void ScanArguments(std::string_view line, std::size_t from, std::vector<Token>& tokens) {
    std::string scratch;
    // Each branch moves pos forward itself. Quoted text is passed over as a whole, so a "%" or "@"
    // inside it gets no token of its own.
    for (std::size_t pos = from; pos < line.size();) {
        const char c = line[pos];
        if (c == '"') {
            const std::size_t close = line.find('"', pos + 1);
            // A quote that is never closed colours the rest of the line as a string.
            const std::size_t end = close == std::string_view::npos ? line.size() : close + 1;
            tokens.push_back({pos, end, kString});
            pos = end;
        } else if (c == '%' && pos + 1 < line.size() && WordCharacter(line[pos + 1])) {
            tokens.push_back({pos, pos + 2, kVariable});
            pos += 2;
        } else if (c == '@' && pos + 2 < line.size()) {
            // The character behind the "@" belongs to the name, even a "(".
            const std::size_t open = line.find('(', pos + 2);
            if (open == std::string_view::npos) break;
            const KeywordEntry* function =
                FindFunction(line.substr(pos + 1, open - pos - 1), scratch);
            if (function != nullptr) tokens.push_back({pos, open, kMacro, kDefaultLibrary});
            // Going on right behind the "(" lets the same loop find the call's arguments, nested
            // calls included. In "@LEN(%A)", a known LEN gives a macro at bytes 0 to 4 and the
            // variable at 5 to 7.
            pos = open + 1;
        } else {
            ++pos;
        }
    }
}

// An argument of the command, without its blanks, when its text is known.
void AddArgument(std::string_view line, const check::ScannedArgument& argument, int type,
                 std::vector<Token>& tokens) {
    // An argument built from variables or calls gets no token as a whole; ScanArguments colours
    // its parts.
    if (!argument.constant) return;
    std::size_t end = argument.stop;
    while (end > argument.start && line[end - 1] == ' ')
        --end;
    if (end > argument.start) tokens.push_back({argument.start, end, type});
}

// The item types of a DIALOG CREATE line.
void AddItemTypes(std::string_view line, bool continued, std::vector<Token>& tokens) {
    for (const ItemWord& item : ItemWords(line, continued))
        tokens.push_back({item.start, item.end, kType});
}

std::vector<Token> LineTokens(const std::vector<std::string>& lines, std::size_t i,
                              const DialogOutline& dialog) {
    const std::string_view line = lines[i];
    std::vector<Token> tokens;
    if (IsLabelLine(line)) {
        tokens.push_back({0, line.size(), kFunction, kDeclaration});
        return tokens;
    }
    if (dialog.InCreate(i)) {
        // The flag tells ItemWords whether this line carries on a CREATE from the line before.
        // There is no return after this block, as the line that opens the statement also has a
        // command word to colour.
        AddItemTypes(line, i > 0 && dialog.InCreate(i - 1), tokens);
        for (const Control& control : dialog.Controls()) {
            if (control.place.line == i)
                tokens.push_back({control.place.start, control.place.end, kProperty, kDeclaration});
        }
    }
    const LineWord word = FindLineWord(line);
    if (word.kind == LineWord::Kind::Assignment) {
        // The variable takes two bytes, the "%" and its letter; the minimum keeps the token inside
        // the word.
        tokens.push_back({word.start, std::min(word.start + 2, word.end), kVariable});
        ScanArguments(line, word.end, tokens);
        return tokens;
    }
    if (word.kind != LineWord::Kind::Command) return tokens;
    std::string scratch;
    const KeywordEntry* command =
        FindCommand(line.substr(word.start, word.end - word.start), scratch);
    if (command == nullptr) return tokens;
    // The comment token includes the word REM and runs to the end of the line, so nothing in it is
    // scanned as an argument.
    if (command->keyword == "REM") {
        tokens.push_back({word.start, line.size(), kComment});
        return tokens;
    }
    tokens.push_back({word.start, word.end, kKeyword});
    if (command->arguments == 0) return tokens;
    std::vector<check::Finding> ignored;
    check::LineScanner scanner(line, word.end, i, false, ignored);
    const LineContext context = ContextAt(line, 0);
    if (command->keyword == "GOTO" || command->keyword == "GOSUB") {
        AddArgument(line, scanner.NextArg(), kFunction, tokens);
    } else if (!context.operation.empty()) {
        // LIST names its control before the operation, so that argument is read and skipped first.
        if (command->keyword == "LIST") scanner.NextArg();
        AddArgument(line, scanner.NextArg(), kEnumMember, tokens);
    }
    ScanArguments(line, word.end, tokens);
    return tokens;
}

}  // namespace

json SemanticTokensLegend() {
    return {{"tokenTypes", kTypeNames}, {"tokenModifiers", kModifierNames}};
}

json SemanticTokens(const TextDocument& document) {
    const std::vector<std::string>& lines = document.Lines();
    const DialogOutline dialog(lines);
    std::vector<std::uint32_t> data;
    std::size_t previousLine = 0;
    std::size_t previousStart = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::vector<Token> tokens = LineTokens(lines, i, dialog);
        // Positions are sent as unsigned distances from the token before, so starts must rise
        // within a line.
        std::sort(tokens.begin(), tokens.end(),
                  [](const Token& a, const Token& b) { return a.start < b.start; });
        std::size_t covered = 0;
        for (const Token& token : tokens) {
            // After sorting, a token that begins inside one already sent is dropped, so the
            // earlier start wins.
            if (token.start < covered || token.end <= token.start) continue;  // overlaps
            covered = token.end;
            const std::size_t start = CharacterOfByte(lines[i], token.start);
            const std::size_t length = CharacterOfByte(lines[i], token.end) - start;
            data.push_back(static_cast<std::uint32_t>(i - previousLine));
            data.push_back(
                static_cast<std::uint32_t>(i == previousLine ? start - previousStart : start));
            data.push_back(static_cast<std::uint32_t>(length));
            data.push_back(static_cast<std::uint32_t>(token.type));
            data.push_back(static_cast<std::uint32_t>(token.modifiers));
            previousLine = i;
            previousStart = start;
        }
    }
    return {{"data", data}};
}

}  // namespace corvane::cvls
