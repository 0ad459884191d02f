#pragma once
// The fixes offered for the checker's findings where the fix is certain: the word a
// misspelled command, operation word, function or label was meant to be, the END or UNTIL
// a block lacks, the label a jump names.
#include <nlohmann/json.hpp>

#include "text_document.h"

namespace corvane::cvls {

nlohmann::json CodeActions(const TextDocument& document, const nlohmann::json& params);

}  // namespace corvane::cvls
