#pragma once
// The language an interpreter runs: the command words and function names with their
// handlers, from every family.
#include "interp/keyword_table.h"

namespace corvane {

Language ScriptLanguage();

}  // namespace corvane
