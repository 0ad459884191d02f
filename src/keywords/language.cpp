/*
 * Bundles the command groups and the function groups, in that order.
 */
#include "keywords/language.h"

#include "keywords/command_table.h"
#include "keywords/function_table.h"

namespace corvane {

Language ScriptLanguage() {
    return {CommandGroups(), FunctionGroups()};
}

}  // namespace corvane
