// A library that misbehaves, for the tests of EXTERNAL: its command writes through a null
// pointer and its function returns an address that cannot be read. EXTERNAL's parameter
// INIT makes "Init" itself fault; EMPTY makes it return an empty name.
#include <cstdint>
#include <cstring>

#include "corvane/external.h"

namespace {

int* volatile nowhere = nullptr;

}  // namespace

CORVANE_ENTRY const char* CORVANE_CALL Init(void*, CorvaneEventCallback, const char* parameter,
                                            std::int32_t* maxArgs, std::int32_t* blockSize) {
    if (std::strcmp(parameter, "INIT") == 0) *nowhere = 1;
    *maxArgs = 1;
    *blockSize = 16;
    return std::strcmp(parameter, "EMPTY") == 0 ? "" : "FAULT";
}

CORVANE_ENTRY std::int32_t CORVANE_CALL CommandProc(const char*) {
    *nowhere = 1;
    return 0;
}

CORVANE_ENTRY const char* CORVANE_CALL FuncProc(const char*) {
    return reinterpret_cast<const char*>(nowhere) + 16;
}

CORVANE_ENTRY std::int32_t CORVANE_CALL StatProc() {
    return 0;
}
