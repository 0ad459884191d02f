// External command libraries: loading one with EXTERNAL and passing command lines and
// function calls of its registered name to it. Every call into the library is guarded, so
// that a fault inside it stops the script with error 27 instead of ending the process.
#include "interp/external_library.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "interp/interpreter.h"
#include "platform/libraries.h"

namespace corvane {
namespace {

constexpr std::size_t kMaxNameLength = 11;

// The run that the callback delivers events to. A library's callback carries no context,
// and one script runs per process, so this is the one place that needs to know it.
Interpreter* eventTarget = nullptr;

// The guarded calls: plain records and functions without anything to destroy, since a
// fault leaves them without unwinding. Result texts are measured inside the guard, so that
// a bad address faults there and the copy afterwards is safe.
struct InitCall {
    CorvaneInitEntry entry;
    void* window;
    const char* parameter;
    std::int32_t* maxArgs;
    std::int32_t* bufSize;
    const char* name;
    std::size_t length;
};

void CallInit(void* context) {
    InitCall& call = *static_cast<InitCall*>(context);
    call.name = call.entry(call.window, &ExternalLibrary::ExternalEventCallback, call.parameter,
                           call.maxArgs, call.bufSize);
    call.length = call.name != nullptr ? std::strlen(call.name) : 0;
}

struct CommandCall {
    CorvaneCommandEntry entry;
    char* block;
    std::int32_t status;
};

void CallCommand(void* context) {
    CommandCall& call = *static_cast<CommandCall*>(context);
    call.status = call.entry(call.block);
}

struct FunctionCall {
    CorvaneFunctionEntry entry;
    char* block;
    const char* result;
    std::size_t length;
};

void CallFunction(void* context) {
    FunctionCall& call = *static_cast<FunctionCall*>(context);
    call.result = call.entry(call.block);
    call.length = call.result != nullptr ? std::strlen(call.result) : 0;
}

struct StatusCall {
    CorvaneStatusEntry entry;
    std::int32_t status;
};

void CallStatus(void* context) {
    StatusCall& call = *static_cast<StatusCall*>(context);
    call.status = call.entry();
}

struct FreeBlock {
    void operator()(char* block) const { std::free(block); }
};
using Block = std::unique_ptr<char, FreeBlock>;

// A new argument block of size bytes holding the arguments that read gives, each with its
// zero byte: at least one and at most maxArgs of them, and never more than fits.
template <typename ReadArgument>
Block FillBlock(std::int32_t maxArgs, std::int32_t bufSize, ReadArgument read) {
    const auto size = static_cast<std::size_t>(bufSize);
    Block block(static_cast<char*>(std::calloc(size, 1)));
    if (block == nullptr) return block;
    std::size_t offset = 0;
    for (std::int32_t n = 0; n < std::max(maxArgs, 1) && offset < size; ++n) {
        const std::string argument = read();
        const std::size_t length = std::min(argument.size(), size - offset - 1);
        std::memcpy(block.get() + offset, argument.data(), length);
        offset += length + 1;  // the zero byte is already there
    }
    return block;
}

// Says why EXTERNAL failed, unless reading its arguments set another error meanwhile.
void RefuseLoad(Interpreter& in, std::string_view what) {
    if (in.RunError == ErrorNumber(RunErrorCode::ExternalNotLoaded))
        in.Fail(RunErrorCode::ExternalNotLoaded, what);
}

template <typename Entry>
Entry EntryOf(Libraries& libraries, void* library, const char* name) {
    return reinterpret_cast<Entry>(libraries.FindEntry(library, name));
}

}  // namespace

ExternalLibrary::~ExternalLibrary() {
    if (owner_ != nullptr && eventTarget == owner_) eventTarget = nullptr;
}

void CORVANE_CALL ExternalLibrary::ExternalEventCallback(const char* text) {
    if (eventTarget == nullptr || text == nullptr) return;
    try {
        eventTarget->PendingEvent.assign(text);
        if (eventTarget->Trace.On()) eventTarget->Trace.Event(eventTarget->PendingEvent);
    } catch (...) {
        // Nothing may be thrown into the library's frames; the event is lost instead.
    }
}

void ExternalLibrary::Load(Interpreter& in) {
    // Set before the arguments are read, and only success clears it again; RefuseLoad says
    // why it stays.
    in.RunError = ErrorNumber(RunErrorCode::ExternalNotLoaded);
    Libraries& libraries = in.ports.libraries;
    const std::string file = in.NextArg();
    void* library = libraries.Load(file);
    if (library == nullptr) return RefuseLoad(in, "cannot load the library " + Quoted(file));
    const auto init = EntryOf<CorvaneInitEntry>(libraries, library, "Init");
    const auto command = EntryOf<CorvaneCommandEntry>(libraries, library, "CommandProc");
    const auto function = EntryOf<CorvaneFunctionEntry>(libraries, library, "FuncProc");
    const auto status = EntryOf<CorvaneStatusEntry>(libraries, library, "StatProc");
    if (init == nullptr || command == nullptr || function == nullptr || status == nullptr) {
        return RefuseLoad(in, Quoted(file) + " lacks Init, CommandProc, FuncProc or StatProc");
    }
    const std::string parameter = in.NextArg();
    std::int32_t maxArgs = 0, bufSize = 0;
    eventTarget = &in;
    owner_ = &in;
    InitCall call{
        init, libraries.ApplicationWindow(), parameter.c_str(), &maxArgs, &bufSize, nullptr, 0};
    if (!libraries.CallGuarded(CallInit, &call)) return RefuseLoad(in, "the library's Init failed");
    // A library that asks for no arguments or no block could not be called soundly.
    if (call.length == 0 || maxArgs <= 0 || bufSize <= 0) {
        return RefuseLoad(in, "the library's Init gave no name, argument count or block size");
    }
    in.ExternalName.assign(call.name, std::min(call.length, kMaxNameLength));
    command_ = command;
    function_ = function;
    status_ = status;
    ExtMaxArgs = maxArgs;
    ExtBufSize = bufSize;
    in.RunError = 0;
}

void ExternalLibrary::RunExternalCommand(Interpreter& in) {
    const Block block = FillBlock(ExtMaxArgs, ExtBufSize, [&in] { return in.NextArg(); });
    CommandCall call{command_, block.get(), 0};
    if (block == nullptr || !in.ports.libraries.CallGuarded(CallCommand, &call)) {
        in.Fail(RunErrorCode::ExternalFaulted, "the library failed in CommandProc");
        return;
    }
    Report(in, call.status);
}

void ExternalLibrary::CallExternalFunction(Interpreter& in) {
    const Block block = FillBlock(ExtMaxArgs, ExtBufSize, [&in] { return in.FuncArg(); });
    FunctionCall call{function_, block.get(), nullptr, 0};
    if (block == nullptr || !in.ports.libraries.CallGuarded(CallFunction, &call)) {
        in.Fail(RunErrorCode::ExternalFaulted, "the library failed in FuncProc");
        return;
    }
    // A library may answer in the block itself, so the result is copied while it lives.
    in.CallResult().assign(call.result != nullptr ? call.result : "", call.length);
    StatusCall status{status_, 0};
    if (!in.ports.libraries.CallGuarded(CallStatus, &status)) {
        in.Fail(RunErrorCode::ExternalFaulted, "the library failed in StatProc");
        return;
    }
    Report(in, status.status);
}

void ExternalLibrary::Report(Interpreter& in, std::int32_t status) {
    in.NumberValid = status >= 0;
    if (status > 0) {
        in.Fail(static_cast<RunErrorCode>(status), [status] {
            return "the library answered with the status " + std::to_string(status);
        });
    }
}

void CommandExternal(Interpreter& in) {
    in.External.Load(in);
}

}  // namespace corvane
