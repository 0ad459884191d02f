// DDE LINK, POKE, EXECUTE and TERMINATE, and DDEITEM. DdeConnected is the interpreter's own
// record of an open conversation: POKE, EXECUTE and DDEITEM reach the server only while it
// is true. Every request is recorded first, so a host without DDE peers can show it.
#include "system/dde.h"

#include <string>

#include "interp/interpreter.h"
#include "platform/dde.h"
#include "system/system_state.h"
#include "system/system_words.h"

namespace corvane {
namespace {

// Positions below these read a first and a second argument: also those of words that
// select nothing, which then fail.
constexpr int kFirstArgumentBelow = kDdeOperations.PositionOf("TERMINATE");
constexpr int kSecondArgumentBelow = kDdeOperations.PositionOf("EXECUTE");

// An operation on the conversation, which connected tells is open; the command's result.
using DdeOperation = bool (*)(DdeClient& dde, bool& connected, const std::string& first,
                              const std::string& second);

bool Link(DdeClient& dde, bool& connected, const std::string& first, const std::string& second) {
    dde.Record("LINK", {first, second});
    connected = dde.Connect(first, second);
    return connected;
}

bool Poke(DdeClient& dde, bool& connected, const std::string& first, const std::string& second) {
    dde.Record("POKE", {first, second});
    return connected && dde.Poke(first, second);
}

bool Execute(DdeClient& dde, bool& connected, const std::string& first, const std::string&) {
    dde.Record("EXECUTE", {first});
    return connected && dde.Execute(first);
}

bool Terminate(DdeClient& dde, bool& connected, const std::string&, const std::string&) {
    dde.Record("TERMINATE", {});
    if (connected) dde.Disconnect();
    connected = false;
    return true;
}

constexpr auto kOperations = kDdeOperations.Bind<DdeOperation>({
    {"LINK", Link},
    {"POKE", Poke},
    {"EXECUTE", Execute},
    {"TERMINATE", Terminate},
});

}  // namespace

void CommandDde(Interpreter& in) {
    in.NumberValid = false;
    if (!in.DialogExists) {
        in.Fail(RunErrorCode::NoDialog, "DDE needs the dialog; there is none yet");
        return;
    }
    const std::string word = in.RequireArg();
    const int position = in.MatchKeyword(word, kDdeOperations.packed);
    std::string first, second;
    if (position < kFirstArgumentBelow) first = in.RequireArg();
    if (position < kSecondArgumentBelow) second = in.RequireArg();
    if (in.Failed()) return;
    const auto* operation = kOperations.Find(position);
    if (operation == nullptr) return in.FailUnknownOperation("DDE", word);
    in.NumberValid = operation->value(in.ports.dde, SystemOf(in).DdeConnected, first, second);
}

void FunctionDdeitem(Interpreter& in) {
    if (!in.DialogExists) {
        in.Fail(RunErrorCode::NoDialog, "DDEITEM needs the dialog; there is none yet");
        return;
    }
    const bool connected = SystemOf(in).DdeConnected;
    in.NumberValid = connected;
    const std::string item = in.FuncArg();
    in.ports.dde.Record("REQUEST", {item});
    if (!connected) return;
    if (std::optional<std::string> data = in.ports.dde.Request(item)) {
        in.CallResult() = std::move(*data);
    }
}

}  // namespace corvane
