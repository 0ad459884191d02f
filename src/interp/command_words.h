#pragma once
// The option words of EXITWIN.
#include "base/word_table.h"

namespace corvane {

constexpr WordTable kExitWinOptions{
    "EXITWIN", WordRole::Operation, "SHUTDOWNPOWEROFFREBOOT", {"SHUTDOWN", "POWEROFF", "REBOOT"}};

}  // namespace corvane
