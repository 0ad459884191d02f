// CLIPBOARD CLEAR | APPEND, text | SET, text.
#include "interp/interpreter.h"
#include "system/system_commands.h"
#include "system/system_words.h"

namespace corvane {

void CommandClipboard(Interpreter& in) {
    const std::string word = in.RequireArg();
    const int position = in.MatchKeyword(word, kClipboardOperations.packed);
    Clipboard& clipboard = in.ports.clipboard;
    switch (position) {
        case kClipboardOperations.PositionOf("CLEAR"):
            clipboard.Clear();
            break;
        case kClipboardOperations.PositionOf("APPEND"): {
            const std::string text = in.NextArg();
            const auto old = clipboard.Text();
            clipboard.SetText(old && !old->empty() ? *old + "\r\n" + text : text);
            break;
        }
        case kClipboardOperations.PositionOf("SET"):
            clipboard.SetText(in.NextArg());
            break;
        default:
            if (in.RunError == 0) in.FailUnknownOperation("CLIPBOARD", word);
            break;
    }
}

}  // namespace corvane
