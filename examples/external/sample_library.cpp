// A sample external command library for Corvane scripts: it shows every entry of the
// interface in corvane/external.h, and the project's tests use it.
//
// Load it with EXTERNAL cvsample.dll [, name [max-args [block-size]]]: it registers the
// name (SAMPLE when none is given) and asks for 4 arguments in a block of 256 bytes unless
// told otherwise. Then:
//
//   SAMPLE REMEMBER, a, b     keeps a description of the arguments it got, "[REMEMBER][a][b][]"
//   SAMPLE EVENT, text        raises the event text (the next WAIT returns it)
//   SAMPLE STATUS, n          returns the status n: -1 makes OK false, 3 stops with error 3
//   @SAMPLE(ARGS, a, b)       the description of its own arguments, "[ARGS][a][b][]"
//   @SAMPLE(LAST)             the description that REMEMBER kept
//   @SAMPLE(STATUS, n)        the text "status n", with n as the status of the call
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "corvane/external.h"

namespace {

CorvaneEventCallback raiseEvent = nullptr;
std::int32_t maxArgs = 4;
std::int32_t blockSize = 256;
char name[64] = "SAMPLE";
char remembered[2048] = "";
char result[2048] = "";
std::int32_t lastStatus = 0;

// The arguments of a block one after the other; never reads beyond the block.
struct BlockReader {
    const char* block;
    std::int32_t offset = 0;
    std::int32_t count = 0;

    const char* Next() {
        if (count >= maxArgs || offset >= blockSize) return nullptr;
        const char* argument = block + offset;
        offset += static_cast<std::int32_t>(std::strlen(argument)) + 1;
        ++count;
        return argument;
    }
};

// "[first][second]..." for every argument of the block, cut to fit the text.
void Describe(const char* block, char* text, std::size_t size) {
    BlockReader reader{block};
    std::size_t used = 0;
    text[0] = '\0';
    while (const char* argument = reader.Next()) {
        const int written = std::snprintf(text + used, size - used, "[%s]", argument);
        if (written < 0 || static_cast<std::size_t>(written) >= size - used) return;
        used += static_cast<std::size_t>(written);
    }
}

bool Is(const char* word, const char* expected) {
    return std::strcmp(word, expected) == 0;
}

}  // namespace

CORVANE_ENTRY const char* CORVANE_CALL Init(void* window, CorvaneEventCallback callback,
                                            const char* parameter, std::int32_t* maxArgsOut,
                                            std::int32_t* blockSizeOut) {
    (void)window;  // a library with windows of its own would make them owned by it
    raiseEvent = callback;
    char given[64] = "";
    std::sscanf(parameter, "%63s %d %d", given, &maxArgs, &blockSize);
    if (given[0] != '\0') std::strcpy(name, given);
    *maxArgsOut = maxArgs;
    *blockSizeOut = blockSize;
    return name;
}

CORVANE_ENTRY std::int32_t CORVANE_CALL CommandProc(const char* block) {
    BlockReader reader{block};
    const char* word = reader.Next();
    const char* argument = reader.Next();
    if (Is(word, "REMEMBER")) {
        Describe(block, remembered, sizeof remembered);
        return 0;
    }
    if (Is(word, "EVENT") && argument != nullptr) {
        raiseEvent(argument);
        return 0;
    }
    if (Is(word, "STATUS") && argument != nullptr) {
        return static_cast<std::int32_t>(std::strtol(argument, nullptr, 10));
    }
    return -1;  // an unknown word: OK becomes false
}

CORVANE_ENTRY const char* CORVANE_CALL FuncProc(const char* block) {
    BlockReader reader{block};
    const char* word = reader.Next();
    const char* argument = reader.Next();
    lastStatus = 0;
    if (Is(word, "ARGS")) {
        Describe(block, result, sizeof result);
    } else if (Is(word, "LAST")) {
        std::strcpy(result, remembered);
    } else if (Is(word, "STATUS") && argument != nullptr) {
        lastStatus = static_cast<std::int32_t>(std::strtol(argument, nullptr, 10));
        std::snprintf(result, sizeof result, "status %d", lastStatus);
    } else {
        result[0] = '\0';
        lastStatus = -1;
    }
    return result;
}

CORVANE_ENTRY std::int32_t CORVANE_CALL StatProc() {
    return lastStatus;
}
