#pragma once
// The answers to the requests about a document: completion, navigation, renaming,
// symbols and folding. Each takes the document and the request's parameters.
#include <nlohmann/json.hpp>

#include "text_document.h"

namespace corvane::cvls {

// A request that cannot be carried out as asked: answered with the protocol's error.
struct RequestRefused {
    int code;
    std::string message;
};

nlohmann::json Completion(const TextDocument& document, const nlohmann::json& params);
nlohmann::json Definition(const TextDocument& document, const nlohmann::json& params);
nlohmann::json References(const TextDocument& document, const nlohmann::json& params);
// Throws RequestRefused where the label cannot be renamed safely.
nlohmann::json Rename(const TextDocument& document, const nlohmann::json& params);
nlohmann::json PrepareRename(const TextDocument& document, const nlohmann::json& params);
nlohmann::json DocumentSymbols(const TextDocument& document);
nlohmann::json FoldingRanges(const TextDocument& document);

}  // namespace corvane::cvls
