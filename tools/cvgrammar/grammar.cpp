#include "grammar.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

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
    const std::string end = "(?=\\s|$)";
    return Dictionary({{"patterns", Array({MatchGroups("^\\s*" + Alternatives(flow) + end,
                                                       {"keyword.control.flow.corvane"}),
                                           MatchGroups("^\\s*" + Alternatives(others) + end,
                                                       {"keyword.other.command.corvane"})})}});
}

// The operation word of each command that has them, where the command reads it.
Node Operations() {
    std::vector<Node> patterns;
    const std::string end = "(?=\\s*(?:,|$))";
    for (const WordList& list : WordLists()) {
        if (list.role != WordRole::Operation) continue;
        const std::vector<std::string_view> words(list.words.begin(), list.words.end());
        const std::string command = "^\\s*" + Alternatives({list.owner});
        if (list.owner == kListCommand) {
            patterns.push_back(
                MatchGroups(command + "\\s+([^,]*)(,)\\s*" + Alternatives(words) + end,
                            {"keyword.other.command.corvane", "", "punctuation.separator.corvane",
                             "support.constant.operation.corvane"}));
        } else {
            patterns.push_back(MatchGroups(
                command + "\\s+" + Alternatives(words) + end,
                {"keyword.other.command.corvane", "support.constant.operation.corvane"}));
        }
    }
    return Dictionary({{"patterns", Array(std::move(patterns))}});
}

std::vector<std::string_view> WordsOf(WordRole role) {
    std::vector<std::string_view> words;
    for (const WordList& list : WordLists()) {
        if (list.role == role) words.insert(words.end(), list.words.begin(), list.words.end());
    }
    return words;
}

Node Repository() {
    return Dictionary({
        {"comment",
         Match("^\\s*(?i:" + std::string(kComment) + ")(?:\\s.*)?$", "comment.line.rem.corvane")},
        {"label", Match("^:.*$", "entity.name.function.label.corvane")},
        {"assignment",
         MatchGroups("^\\s*(%[0-9A-Za-z])\\S*\\s+(=+)",
                     {"variable.other.corvane", "keyword.operator.assignment.corvane"})},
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
        {"variable", Match("%[0-9A-Za-z]", "variable.other.corvane")},
        {"item", MatchGroups("\\b" + Alternatives(WordsOf(WordRole::ItemType)) + "(?=\\()",
                             {"entity.name.type.item.corvane"})},
        {"item-word",
         MatchGroups("(?<=[(;])\\s*" + Alternatives(WordsOf(WordRole::ItemWord)) + "(?=\\s*[;)])",
                     {"constant.language.item-word.corvane"})},
        // A lone "-" as the last argument: DIALOG CREATE's items go on in the next line.
        {"continuation", Match("(?<=,)\\s*-\\s*$", "punctuation.separator.continuation.corvane")},
        {"separator", Match("[,;|]", "punctuation.separator.corvane")},
    });
}

}  // namespace

Node BuildGrammar() {
    std::vector<Node> top;
    for (const char* name :
         {"comment", "label", "assignment", "operation", "command", "string", "function",
          "variable", "item", "item-word", "continuation", "separator"})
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
