#pragma once
// What the debugger shows of a stopped run: its scopes (the script's variables, the pending
// event, the dialog, the script lists, the run options and the INI state) and the
// variables in each, as debug protocol records.
#include <nlohmann/json.hpp>

namespace corvane {

class Interpreter;

// The reference of the script's variables, the scope that setVariable changes.
inline constexpr int kVariablesScope = 1;

nlohmann::json Scopes();
// The variables of a reference that Scopes or an earlier answer gave; from start, count
// of them (0: all), for the items of a long list.
nlohmann::json VariablesOf(Interpreter& in, int reference, int start, int count);

}  // namespace corvane
