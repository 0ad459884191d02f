#pragma once
// The TextMate grammar of Corvane scripts, built from the interpreter's keyword tables, and
// the two forms editors read it in: JSON (Visual Studio Code and most others) and the XML
// property list of .tmLanguage files (Sublime Text, TextMate, JetBrains IDEs).
#include <string>
#include <vector>

namespace corvane::grammar {

// A grammar is a tree of dictionaries, arrays and strings, written in a fixed order.
struct Node {
    enum class Kind { Text, Array, Dictionary } kind = Kind::Text;
    std::string text;
    std::vector<Node> items;        // Array; Dictionary: the values
    std::vector<std::string> keys;  // Dictionary: the keys, in order, one per value
};

Node BuildGrammar();

std::string WriteJson(const Node& grammar);
std::string WritePropertyList(const Node& grammar);

}  // namespace corvane::grammar
