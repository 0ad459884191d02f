// DDE LINK, POKE, EXECUTE and TERMINATE, and DDEITEM. DdeConnected is the interpreter's own
// record of an open conversation: POKE, EXECUTE and DDEITEM reach the server only while it
// is true. Every request is recorded first, so a host without DDE peers can show it.
#include "system/dde.h"

#include <string>

#include "interp/interpreter.h"
#include "system/system_words.h"

namespace corvane {
namespace {

constexpr int kLink = kDdeOperations.PositionOf("LINK"), kPoke = kDdeOperations.PositionOf("POKE"),
              kExecute = kDdeOperations.PositionOf("EXECUTE"),
              kTerminate = kDdeOperations.PositionOf("TERMINATE");
// Positions below these read a first and a second argument.
constexpr int kFirstArgumentBelow = kTerminate, kSecondArgumentBelow = kExecute;

// Carries out the operation at its position in the packed string (its word as written);
// the command's result.
bool RunOperation(Interpreter& in, int position, std::string_view word, const std::string& first,
                  const std::string& second) {
    DdeClient& dde = in.ports.dde;
    switch (position) {
        case kLink:
            dde.Record("LINK", {first, second});
            in.DdeConnected = dde.Connect(first, second);
            return in.DdeConnected;
        case kPoke:
            dde.Record("POKE", {first, second});
            return in.DdeConnected && dde.Poke(first, second);
        case kExecute:
            dde.Record("EXECUTE", {first});
            return in.DdeConnected && dde.Execute(first);
        case kTerminate:
            dde.Record("TERMINATE", {});
            if (in.DdeConnected) dde.Disconnect();
            in.DdeConnected = false;
            return true;
        default:
            in.FailUnknownOperation("DDE", word);
            return false;
    }
}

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
    if (in.RunError != 0) return;
    in.NumberValid = RunOperation(in, position, word, first, second);
}

void FunctionDdeitem(Interpreter& in) {
    if (!in.DialogExists) {
        in.Fail(RunErrorCode::NoDialog, "DDEITEM needs the dialog; there is none yet");
        return;
    }
    in.NumberValid = in.DdeConnected;
    const std::string item = in.FuncArg();
    in.ports.dde.Record("REQUEST", {item});
    if (!in.DdeConnected) return;
    if (std::optional<std::string> data = in.ports.dde.Request(item)) {
        in.CallResult() = std::move(*data);
    }
}

}  // namespace corvane
