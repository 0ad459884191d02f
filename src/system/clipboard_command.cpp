// CLIPBOARD CLEAR | APPEND, text | SET, text.
#include "interp/interpreter.h"
#include "system/system_commands.h"

namespace corvane {

void CommandClipboard(Interpreter& in) {
    const std::string word = in.RequireArg();
    const int position = in.MatchKeyword(word, "CLEARAPPENDSET");
    Clipboard& clipboard = in.ports.clipboard;
    switch (position) {
        case 1:
            clipboard.Clear();
            break;
        case 6: {
            const std::string text = in.NextArg();
            const auto old = clipboard.Text();
            clipboard.SetText(old && !old->empty() ? *old + "\r\n" + text : text);
            break;
        }
        case 12:
            clipboard.SetText(in.NextArg());
            break;
        default:
            if (in.RunError == 0) in.FailUnknownOperation("CLIPBOARD", word);
            break;
    }
}

}  // namespace corvane
