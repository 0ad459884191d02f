// cvgrammar: prints the TextMate grammar of Corvane scripts, made from the interpreter's
// keyword tables, as JSON (json) or as the XML property list of a .tmLanguage file (plist).
// The committed grammars in editors/ are its output; a test holds them equal.
#include <cstdio>
#include <string_view>

#include "grammar.h"

int main(int argc, char** argv) {
    const std::string_view format = argc == 2 ? argv[1] : "";
    if (format != "json" && format != "plist") {
        std::fputs("usage: cvgrammar json|plist\n", stderr);
        return 2;
    }
    const corvane::grammar::Node grammar = corvane::grammar::BuildGrammar();
    const std::string text = format == "json" ? corvane::grammar::WriteJson(grammar)
                                              : corvane::grammar::WritePropertyList(grammar);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::ferror(stdout) != 0 ? 1 : 0;
}
