#include "interp/interpreter.h"

namespace corvane {

Interpreter::Interpreter(Ports& portSet) : ports(portSet) {
    // Made once, so that a function's CallResult stays where it is while calls nested in its
    // arguments are evaluated.
    callFrames_.resize(kMaxCallDepth);
}

}  // namespace corvane
