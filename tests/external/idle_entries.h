#pragma once
// The entries of a test library that loads as any library does and then does nothing: for
// the libraries whose failure lies in their loading, so that only that failure keeps
// EXTERNAL from taking them.
#include <cstdint>

#include "corvane/external.h"

CORVANE_ENTRY const char* CORVANE_CALL Init(void*, CorvaneEventCallback, const char*,
                                            std::int32_t* maxArgs, std::int32_t* blockSize) {
    *maxArgs = 1;
    *blockSize = 16;
    return "LOADED";
}

CORVANE_ENTRY std::int32_t CORVANE_CALL CommandProc(const char*) {
    return 0;
}

CORVANE_ENTRY const char* CORVANE_CALL FuncProc(const char*) {
    return "";
}

CORVANE_ENTRY std::int32_t CORVANE_CALL StatProc() {
    return 0;
}
