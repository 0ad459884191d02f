#pragma once
// Semantic tokens: each part of a line coloured as the runtime reads it (short forms of the
// words, a word glued to a comma, labels, %variables, @calls and their nesting), which a
// grammar of regular expressions cannot do.
#include <nlohmann/json.hpp>

#include "text_document.h"

namespace corvane::cvls {

// The legend the server announces: the token types and modifiers, in the order of their
// numbers in the data.
nlohmann::json SemanticTokensLegend();

nlohmann::json SemanticTokens(const TextDocument& document);

}  // namespace corvane::cvls
