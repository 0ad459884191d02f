#pragma once
// Hover and signature help: the reference entry of the word under the cursor, and of the
// call, item or command being typed with its active parameter.
#include <nlohmann/json.hpp>

#include "text_document.h"

namespace corvane::cvls {

nlohmann::json Hover(const TextDocument& document, const nlohmann::json& params);
nlohmann::json SignatureHelp(const TextDocument& document, const nlohmann::json& params);

}  // namespace corvane::cvls
