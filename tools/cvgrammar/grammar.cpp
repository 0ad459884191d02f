#include "grammar.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "dialog/control_types.h"
#include "dialog/item_types.h"
#include "keywords/command_table.h"
#include "keywords/function_table.h"
#include "keywords/word_catalogue.h"

namespace corvane::grammar {
namespace {

// The commands that steer the run, shown apart from the others. REM is a comment.
constexpr std::array<std::string_view, 9> kFlowCommands{"IF",   "ELSE",  "END",  "REPEAT", "UNTIL",
                                                        "GOTO", "GOSUB", "EXIT", "STOP"};
constexpr std::string_view kComment = "REM";
// LIST names its list before the operation word; every other command begins with it.
constexpr std::string_view kListCommand = "LIST";
// The line loop skips blanks before a command word, and only a blank ends it: a tab is part
// of the word.
const std::string kLineStart = "^ *";
const std::string kWordEnd = "(?= |$)";

Node Text(std::string text) {
    Node node;
    node.text = std::move(text);
    return node;
}

Node Array(std::vector<Node> items) {
    Node node;
    node.kind = Node::Kind::Array;
    node.items = std::move(items);
    return node;
}

struct Field {
    std::string key;
    Node value;
};

Node Dictionary(std::vector<Field> fields) {
    Node node;
    node.kind = Node::Kind::Dictionary;
    for (Field& field : fields) {
        node.keys.push_back(std::move(field.key));
        node.items.push_back(std::move(field.value));
    }
    return node;
}

Node Include(const std::string& name) {
    return Dictionary({{"include", Text("#" + name)}});
}

Node Match(const std::string& regex, const std::string& scope) {
    return Dictionary({{"match", Text(regex)}, {"name", Text(scope)}});
}

// A match whose numbered groups get scopes.
Node MatchGroups(const std::string& regex, const std::vector<std::string>& scopes) {
    std::vector<Field> captures;
    for (std::size_t i = 0; i < scopes.size(); ++i) {
        if (!scopes[i].empty())
            captures.push_back({std::to_string(i + 1), Dictionary({{"name", Text(scopes[i])}})});
    }
    return Dictionary({{"match", Text(regex)}, {"captures", Dictionary(std::move(captures))}});
}

// The words as alternatives without case, longer words first so that none cuts another.
std::string Alternatives(std::vector<std::string_view> words) {
    std::sort(words.begin(), words.end(), [](std::string_view a, std::string_view b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    words.erase(std::unique(words.begin(), words.end()), words.end());
    std::string text = "(?i:(";
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += '|';
        text += words[i];
    }
    return text + "))";
}

std::vector<std::string_view> Keywords(std::span<const KeywordGroup> groups) {
    std::vector<std::string_view> words;
    for (const KeywordGroup& group : groups) {
        for (const KeywordEntry& entry : group.entries)
            words.push_back(entry.keyword);
    }
    return words;
}

bool IsFlow(std::string_view word) {
    return std::find(kFlowCommands.begin(), kFlowCommands.end(), word) != kFlowCommands.end();
}

Node Commands() {
    const std::vector<std::string_view> all = Keywords(CommandGroups());
    std::vector<std::string_view> flow, others;
    for (std::string_view word : all) {
        if (word == kComment) continue;
        (IsFlow(word) ? flow : others).push_back(word);
    }
    if (flow.size() != kFlowCommands.size())
        throw std::logic_error("a flow command of the grammar is no command of the table");
    return Dictionary({{"patterns", Array({MatchGroups(kLineStart + Alternatives(flow) + kWordEnd,
                                                       {"keyword.control.flow.corvane"}),
                                           MatchGroups(kLineStart + Alternatives(others) + kWordEnd,
                                                       {"keyword.other.command.corvane"})})}});
}

// The operation word of each command that has them, where the command reads it.
Node Operations() {
    std::vector<Node> patterns;
    const std::string end = "(?=\\s*(?:,|$))";
    for (const WordList& list : WordLists()) {
        if (list.role != WordRole::Operation) continue;
        const std::vector<std::string_view> words(list.words.begin(), list.words.end());
        const std::string command = kLineStart + Alternatives({list.owner});
        if (list.owner == kListCommand) {
            patterns.push_back(
                MatchGroups(command + " +([^,]*)(,)\\s*" + Alternatives(words) + end,
                            {"keyword.other.command.corvane", "", "punctuation.separator.corvane",
                             "support.constant.operation.corvane"}));
        } else {
            patterns.push_back(MatchGroups(
                command + " +" + Alternatives(words) + end,
                {"keyword.other.command.corvane", "support.constant.operation.corvane"}));
        }
    }
    return Dictionary({{"patterns", Array(std::move(patterns))}});
}

std::vector<std::string_view> WordsOf(WordRole role, std::string_view owner) {
    std::vector<std::string_view> words;
    for (const WordList& list : WordLists()) {
        if (list.role == role && list.owner == owner)
            words.insert(words.end(), list.words.begin(), list.words.end());
    }
    return words;
}

// The words an item of that type reads among its parameters: its control's words, and the
// words of its own table (DLGTYPE's window styles, BITMAP's picture words).
std::vector<std::string_view> ItemWords(const ItemType& type) {
    std::vector<std::string_view> words = WordsOf(WordRole::ItemWord, type.keyword);
    if (type.kind == ItemKind::Control) {
        for (const ControlWord& word : TypeOf(type.control).words)
            words.push_back(word.first);
    }
    return words;
}

Node Variable() {
    return Match("%[0-9A-Za-z]", "variable.other.corvane");
}

// An item of DIALOG CREATE: its type word where an item begins (behind a comma, or at the
// start of a line that the statement is continued to), its parameters up to its ")".
Node Item(const ItemType& type) {
    std::vector<Node> inside{Include("string"), Include("function"), Include("variable")};
    const std::vector<std::string_view> words = ItemWords(type);
    if (!words.empty()) {
        inside.push_back(MatchGroups("(?<=[(;])\\s*" + Alternatives(words) + "(?=\\s*[;)])",
                                     {"constant.language.item-word.corvane"}));
    }
    inside.push_back(Match("[;|]", "punctuation.separator.corvane"));
    return Dictionary({
        {"begin", Text("(?:(?<=,)|^)\\s*" + Alternatives({type.keyword}) + "(\\()")},
        {"beginCaptures",
         Dictionary({{"1", Dictionary({{"name", Text("entity.name.type.item.corvane")}})},
                     {"2", Dictionary({{"name", Text("punctuation.section.item.corvane")}})}})},
        {"end", Text("\\)|(?=$)")},
        {"endCaptures",
         Dictionary({{"0", Dictionary({{"name", Text("punctuation.section.item.corvane")}})}})},
        {"patterns", Array(std::move(inside))},
    });
}

// The end of a line that does not continue the statement: one whose last argument is no
// lone "-" (with up to two blanks on either side of it).
std::string StatementEnd() {
    std::string marks;
    for (const char* before : {"", " ", "  "}) {
        for (const char* after : {"", " ", "  "}) {
            if (!marks.empty()) marks += '|';
            marks += std::string(",") + before + "-" + after;
        }
    }
    // Not behind the line's own newline, which some tokenizers pass with the line.
    return "(?<!\\n)$(?<!" + marks + ")";
}

// DIALOG CREATE and the lines it is continued to, where items are read.
Node DialogCreate() {
    std::vector<Node> patterns;
    for (const ItemType& type : ItemTypes())
        patterns.push_back(Item(type));
    for (const char* name : {"string", "function", "variable", "continuation", "separator"})
        patterns.push_back(Include(name));
    return Dictionary({
        {"begin", Text(kLineStart + "(?i:(DIALOG)) +(?i:(CREATE))(?=\\s*(?:,|$))")},
        {"beginCaptures",
         Dictionary({{"1", Dictionary({{"name", Text("keyword.other.command.corvane")}})},
                     {"2", Dictionary({{"name", Text("support.constant.operation.corvane")}})}})},
        {"end", Text(StatementEnd())},
        {"patterns", Array(std::move(patterns))},
    });
}

// A command with words among its arguments (WAIT EVENT, RUN's priorities, REGISTRY's
// roots): the words coloured in its lines only, as whole arguments.
Node CommandArguments() {
    std::vector<Node> patterns;
    for (const WordList& list : WordLists()) {
        if (list.role != WordRole::Argument || list.owner.front() == '@') continue;
        std::vector<Node> inside;
        const std::vector<std::string_view> operations = WordsOf(WordRole::Operation, list.owner);
        if (!operations.empty()) {
            inside.push_back(MatchGroups("\\G +" + Alternatives(operations) + "(?=\\s*(?:,|$))",
                                         {"support.constant.operation.corvane"}));
        }
        const std::vector<std::string_view> words(list.words.begin(), list.words.end());
        inside.push_back(MatchGroups("(?<=[ ,])\\s*" + Alternatives(words) + "(?=\\s*(?:,|$))",
                                     {"support.constant.argument.corvane"}));
        for (const char* name : {"string", "function", "variable", "separator"})
            inside.push_back(Include(name));
        patterns.push_back(Dictionary({
            {"begin", Text(kLineStart + Alternatives({list.owner}) + kWordEnd)},
            {"beginCaptures",
             Dictionary({{"1", Dictionary({{"name", Text("keyword.other.command.corvane")}})}})},
            {"end", Text("$")},
            {"patterns", Array(std::move(inside))},
        }));
    }
    return Dictionary({{"patterns", Array(std::move(patterns))}});
}

Node Repository() {
    return Dictionary({
        // A tab before the command word is part of the word, which then selects nothing.
        {"tab-indented", Match("^ *\\t\\S*", "invalid.illegal.tab-indented.corvane")},
        {"comment", Match(kLineStart + "(?i:" + std::string(kComment) + ")(?: .*)?$",
                          "comment.line.rem.corvane")},
        {"label", Match("^:.*$", "entity.name.function.label.corvane")},
        // Only %1 to %9 and %A to %Z can be set.
        {"assignment",
         MatchGroups(kLineStart + "(%[1-9A-Za-z])\\S* +(=+)",
                     {"variable.other.corvane", "keyword.operator.assignment.corvane"})},
        {"dialog-create", DialogCreate()},
        {"command-arguments", CommandArguments()},
        {"operation", Operations()},
        {"command", Commands()},
        {"string", Dictionary({{"begin", Text("\"")},
                               {"end", Text("\"|$")},
                               {"name", Text("string.quoted.double.corvane")}})},
        {"function",
         Dictionary(
             {{"patterns",
               Array(
                   {MatchGroups("(@)" + Alternatives(Keywords(FunctionGroups())) + "(?=\\()",
                                {"punctuation.definition.function.corvane",
                                 "support.function.builtin.corvane"}),
                    MatchGroups("(@)([^(\"@]+)(?=\\()", {"punctuation.definition.function.corvane",
                                                         "variable.function.corvane"})})}})},
        {"variable", Variable()},
        // A lone "-" as the last argument: DIALOG CREATE's items go on in the next line.
        {"continuation", Match("(?<=,) *- *$", "punctuation.separator.continuation.corvane")},
        // Arguments are separated by commas; ";" and "|" are plain text outside items.
        {"separator", Match(",", "punctuation.separator.corvane")},
    });
}

}  // namespace

Node BuildGrammar() {
    std::vector<Node> top;
    for (const char* name :
         {"tab-indented", "comment", "label", "assignment", "dialog-create", "command-arguments",
          "operation", "command", "string", "function", "variable", "continuation", "separator"})
        top.push_back(Include(name));
    return Dictionary({
        {"name", Text("Corvane")},
        {"scopeName", Text("source.corvane")},
        {"fileTypes", Array({Text("cvs")})},
        {"comment", Text("Corvane scripts. Generated by cvgrammar from the keyword tables of the "
                         "interpreter: do not edit, run tools/cvgrammar (see editors/README.md).")},
        {"patterns", Array(std::move(top))},
        {"repository", Repository()},
    });
}

}  // namespace corvane::grammar
