#pragma once
// The findings of cvpack check on a document, as the protocol's diagnostics.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace corvane::cvls {

// The diagnostics of the lines (in UTF-8, as the editor holds them), checked as cvpack check
// checks a source saved in UTF-8 for the program's code page (1252 unless told otherwise).
nlohmann::json Diagnose(const std::vector<std::string>& lines, int codePage);

}  // namespace corvane::cvls
