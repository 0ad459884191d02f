// CLIPBOARD CLEAR | APPEND, text | SET, text.
#include "interp/interpreter.h"
#include "platform/clipboard.h"
#include "system/system_commands.h"
#include "system/system_words.h"

namespace corvane {
namespace {

void Clear(Interpreter& in) {
    in.ports.clipboard.Clear();
}

void Append(Interpreter& in) {
    const std::string text = in.NextArg();
    Clipboard& clipboard = in.ports.clipboard;
    const auto old = clipboard.Text();
    // The line break is added only after existing text: "a" and "b" give "a\r\nb", while an absent
    // or empty text gives just "b".
    clipboard.SetText(old && !old->empty() ? *old + "\r\n" + text : text);
}

void Set(Interpreter& in) {
    in.ports.clipboard.SetText(in.NextArg());
}

constexpr auto kActions = kClipboardOperations.Bind<void (*)(Interpreter&)>({
    {"CLEAR", Clear},
    {"APPEND", Append},
    {"SET", Set},
});

}  // namespace

void CommandClipboard(Interpreter& in) {
    const std::string word = in.RequireArg();
    // The operation's word is taken first; the handler then reads its own text argument, if it has
    // one.
    const auto* operation = kActions.Find(in.MatchKeyword(word, kClipboardOperations.packed));
    // A null result raises the unknown-operation error only if nothing has failed yet, so an
    // earlier error is kept.
    if (operation != nullptr) {
        operation->value(in);
    } else if (!in.Failed()) {
        in.FailUnknownOperation("CLIPBOARD", word);
    }
}

}  // namespace corvane
