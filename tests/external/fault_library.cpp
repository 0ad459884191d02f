// A library that misbehaves, for the tests of EXTERNAL: its command writes through a null
// pointer and its function returns an address that cannot be read. EXTERNAL's parameter
// INIT makes "Init" itself fault; EMPTY makes it return an empty name; INPLACE asks for a
// block of a megabyte and makes the function write its answer into the block it was given
// and return the block itself.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "corvane/external.h"

namespace {

int* volatile nowhere = nullptr;
constexpr std::int32_t kLargeBlock = 1 << 20;
bool answerInPlace = false;

}  // namespace

CORVANE_ENTRY const char* CORVANE_CALL Init(void*, CorvaneEventCallback, const char* parameter,
                                            std::int32_t* maxArgs, std::int32_t* blockSize) {
    if (std::strcmp(parameter, "INIT") == 0) *nowhere = 1;
    answerInPlace = std::strcmp(parameter, "INPLACE") == 0;
    *maxArgs = 1;
    *blockSize = answerInPlace ? kLargeBlock : 16;
    return std::strcmp(parameter, "EMPTY") == 0 ? "" : "FAULT";
}

CORVANE_ENTRY std::int32_t CORVANE_CALL CommandProc(const char*) {
    *nowhere = 1;
    return 0;
}

CORVANE_ENTRY const char* CORVANE_CALL FuncProc(const char* block) {
    if (!answerInPlace) return reinterpret_cast<const char*>(nowhere) + 16;
    char* answer = const_cast<char*>(block);
    char argument[64];
    std::snprintf(argument, sizeof argument, "%s", block);
    std::snprintf(answer, kLargeBlock, "in place: %s", argument);
    return answer;
}

CORVANE_ENTRY std::int32_t CORVANE_CALL StatProc() {
    return 0;
}
