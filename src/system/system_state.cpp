/*
 * Gives callers the run's one SystemState by reference, so changes persist.
 */
#include "system/system_state.h"

#include "interp/interpreter.h"

namespace corvane {

SystemState& SystemOf(Interpreter& in) {
    return in.SystemFamily.Get();
}

}  // namespace corvane
