#pragma once
// The external command library of a run: the entries of the library EXTERNAL loaded last,
// the sizes its "Init" asked for, and the calls of its command and function.
#include <cstdint>

#define CORVANE_RUNTIME  // the runtime calls the entries, it does not declare them
#include "corvane/external.h"

namespace corvane {

class Interpreter;

class ExternalLibrary {
public:
    ExternalLibrary() = default;
    ExternalLibrary(const ExternalLibrary&) = delete;
    ExternalLibrary& operator=(const ExternalLibrary&) = delete;
    ~ExternalLibrary();

    std::int32_t ExtMaxArgs = 0;
    std::int32_t ExtBufSize = 0;

    // EXTERNAL library [, parameter].
    void Load(Interpreter& in);
    // The line loop's call for a command word equal to ExternalName, the scan state just
    // behind the word.
    void RunExternalCommand(Interpreter& in);
    // The evaluator's call for a function name equal to ExternalName, on the "(".
    void CallExternalFunction(Interpreter& in);

    // The routine handed to "Init": stores a copy of the text as the pending event.
    static void CORVANE_CALL ExternalEventCallback(const char* text);

private:
    void Report(Interpreter& in, std::int32_t status);

    CorvaneCommandEntry command_ = nullptr;
    CorvaneFunctionEntry function_ = nullptr;
    CorvaneStatusEntry status_ = nullptr;
    Interpreter* owner_ = nullptr;  // the run whose events the callback delivers
};

void CommandExternal(Interpreter& in);

}  // namespace corvane
