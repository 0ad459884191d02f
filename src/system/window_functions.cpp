// The window functions: WINEXISTS, WINACTIVE, WINTEXT, WINCLASS, WINPOS and WINATPOINT.
#include "base/conversions.h"
#include "interp/interpreter.h"
#include "system/window_control.h"

namespace corvane {
namespace {

// The form that FindScriptWindow accepts as a window name: handle 1234 becomes "%1234", which a
// script can pass straight back.
std::string HandleText(WindowId window) {
    return "%" + IntToText(window);
}

// The description letters, each adding one field: C class name, I handle, N text. Other
// letters add nothing. Empty for no window.
void Describe(Interpreter& in, WindowId window, std::string_view letters) {
    if (window == kNoWindow) return;
    Desktop& desktop = in.ports.desktop;
    for (const char letter : letters) {
        switch (UpperCase(letter)) {
            case 'C':
                // Cut to the same length that FindMdiChild compares. The view has to be used up
                // within this statement, because a string returned by value would be gone after
                // it.
                in.AppendField(
                    std::string_view(desktop.ClassName(window)).substr(0, kWindowNameLimit));
                break;
            case 'I':
                // Plain digits, without the "%" that HandleText adds; a script has to put it in
                // front before using the handle as a window name.
                in.AppendField(IntToText(window));
                break;
            case 'N':
                in.AppendField(desktop.Text(window));
                break;
            default:
                break;
        }
    }
}

// The value a geometry letter stands for; false for a letter that is none.
bool GeometryValue(char letter, const ScreenRect& rect, int showState, std::int32_t& value) {
    switch (UpperCase(letter)) {
        case 'L':
            value = rect.left;
            return true;
        case 'T':
            value = rect.top;
            return true;
        case 'W':
            // Sizes are differences of edges: left 10 and right 110 give a width of 100.
            value = rect.right - rect.left;
            return true;
        case 'H':
            value = rect.bottom - rect.top;
            return true;
        case 'S':
            value = showState;
            return true;
        default:
            return false;
    }
}

}  // namespace

// With a child title the result is the handle of the MDI child, not of the named window. If the
// child is not found the result is left alone, even though the outer window exists.
void FunctionWinexists(Interpreter& in) {
    const std::string name = in.FuncArg();
    const std::string childTitle = in.FuncArg();
    WindowId window = FindScriptWindow(in, name);
    if (!childTitle.empty()) window = FindMdiChild(in.ports.desktop, window, childTitle);
    if (window != kNoWindow) in.CallResult() = HandleText(window);
}

void FunctionWinactive(Interpreter& in) {
    // Without an argument the window's text is given. If no window is in the foreground, Describe
    // adds nothing.
    const std::string letters = in.FuncArgOr("N");
    Describe(in, in.ports.desktop.Foreground(), letters);
}

void FunctionWintext(Interpreter& in) {
    const std::string name = in.FuncArg();
    Describe(in, FindScriptWindow(in, name), "N");
}

void FunctionWinclass(Interpreter& in) {
    const std::string name = in.FuncArg();
    Describe(in, FindScriptWindow(in, name), "C");
}

// The letters are checked whether or not the window exists, so that a script's mistake
// shows on every machine.
void FunctionWinpos(Interpreter& in) {
    const std::string name = in.FuncArg();
    const std::string letters = in.FuncArg();
    const WindowId window = FindScriptWindow(in, name);
    Desktop& desktop = in.ports.desktop;
    // The zero rectangle and state are placeholders that let the letters be checked without a
    // window; their values never reach the result.
    const ScreenRect rect = window != kNoWindow ? desktop.Rectangle(window) : ScreenRect{};
    const int showState = window != kNoWindow ? desktop.ShowState(window) : 0;
    std::int32_t last = kInvalidNumber;
    for (const char letter : letters) {
        std::int32_t value = 0;
        if (!GeometryValue(letter, rect, showState, value)) {
            in.Fail(RunErrorCode::BadArgumentValue, [&] {
                return Quoted(std::string(1, letter)) + " is no letter of L, T, W, H, S";
            });
            break;
        }
        // Goes on instead of stopping, so that "LX" still fails at the X when the window is
        // missing.
        if (window == kNoWindow) continue;
        in.AppendField(IntToText(value));
        last = value;
    }
    // Still at its starting value, and so false, when no field was added: no window, no letters,
    // or a wrong first letter. Fields added before a wrong letter stay in the result.
    in.NumberValid = last > kInvalidNumber;
}

void FunctionWinatpoint(Interpreter& in) {
    const std::int32_t x = in.FuncIntArg();
    const std::int32_t y = in.FuncIntArg();
    // Tested before the desktop is asked, so a failed call looks up no window.
    if (!in.NumberValid) {
        in.Fail(RunErrorCode::BadArgumentValue, "the y coordinate is no integer");
        return;
    }
    in.CallResult() = HandleText(in.ports.desktop.WindowAt({x, y}));
}

}  // namespace corvane
