// WINDOW operation, window [, arguments]: showing, placing, closing and retitling other
// programs' windows, typing into them and clicking inside them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "base/conversions.h"
#include "interp/interpreter.h"
#include "system/keystrokes.h"
#include "system/system_words.h"
#include "system/window_control.h"

namespace corvane {
namespace {

constexpr int kMoveToClickMilliseconds = 80, kButtonHeldMilliseconds = 40;
constexpr int kAbsoluteScale = 65536;

using WindowOperation = void (*)(Interpreter& in, const std::string& name, std::string_view word);

// The operations that only need the window: the request is recorded, the window found and
// acted on; OK tells whether it was found.
template <void (*Act)(Desktop&, WindowId)>
void OnFoundWindow(Interpreter& in, const std::string& name, std::string_view word) {
    Desktop& desktop = in.ports.desktop;
    desktop.Record(DesktopRequest::Window, name, {word});
    const WindowId window = FindScriptWindow(in, name);
    if (in.Succeeded(window != kNoWindow)) Act(desktop, window);
}

void Activate(Desktop& desktop, WindowId window) {
    ActivateWindow(desktop, window);
}

template <WindowShow How>
void ShowAs(Desktop& desktop, WindowId window) {
    desktop.Show(window, How);
}

void OnTop(Desktop& desktop, WindowId window) {
    desktop.MakeTopmost(window);
}

void Close(Desktop& desktop, WindowId window) {
    desktop.Close(window);
}

// A sum of coordinates, held within the 32-bit range instead of wrapping round.
std::int32_t SaturatedSum(std::int64_t a, std::int64_t b) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        a + b, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A POSITION value: 0 when missing or empty, -1 when not a number.
std::int32_t PlacementValue(const std::string& text) {
    if (text.empty()) return 0;
    const std::int32_t value = ToInt(text);
    return value == kInvalidNumber ? -1 : value;
}

void Position(Interpreter& in, const std::string& name, std::string_view word) {
    std::array<std::int32_t, 4> values{};  // top, left, width, height
    std::array<std::string, 4> texts;
    for (std::size_t i = 0; i < values.size() && !in.Failed(); ++i) {
        values[i] = PlacementValue(in.NextArg());
        texts[i] = IntToText(values[i]);
    }
    if (in.Failed()) return;
    Desktop& desktop = in.ports.desktop;
    desktop.Record(DesktopRequest::Window, name, {word, texts[0], texts[1], texts[2], texts[3]});
    const WindowId window = FindScriptWindow(in, name);
    if (!in.Succeeded(window != kNoWindow)) return;
    const auto [top, left, width, height] = values;
    ScreenRect rect = desktop.Rectangle(window);
    const std::int32_t newWidth =
        width > 0 ? width : SaturatedSum(rect.right, -std::int64_t{rect.left});
    const std::int32_t newHeight =
        height > 0 ? height : SaturatedSum(rect.bottom, -std::int64_t{rect.top});
    if (top >= 0) rect.top = top;
    if (left >= 0) rect.left = left;
    rect.right = SaturatedSum(rect.left, newWidth);
    rect.bottom = SaturatedSum(rect.top, newHeight);
    desktop.Place(window, rect);
}

void Send(Interpreter& in, const std::string& name, std::string_view) {
    const std::string text = in.RequireArg();
    if (in.Failed()) return;
    in.NumberValid = SendKeys(in, name, text);
}

void SetText(Interpreter& in, const std::string& name, std::string_view word) {
    const std::string text = in.NextArg();
    if (in.Failed()) return;
    Desktop& desktop = in.ports.desktop;
    desktop.Record(DesktopRequest::Window, name, {word, text});
    const WindowId window = FindScriptWindow(in, name);
    if (window != kNoWindow) desktop.SetText(window, text);
}

// A screen pixel on the 0 to 65535 scale of absolute mouse events, rounded up so that the
// platform's way back (scale value times screen size, divided by 65536) lands on the pixel
// itself.
std::int32_t AbsoluteCoordinate(std::int32_t pixel, std::int32_t screenSize) {
    const std::int64_t scaled = std::int64_t{pixel} * kAbsoluteScale;
    return static_cast<std::int32_t>((scaled + screenSize - 1) / screenSize);
}

// The screen pixel at an offset from a window's edge; a point off the screen is taken to
// the nearest pixel of its edge, where the mouse would stop.
std::int32_t ScreenPixel(std::int32_t edge, std::int32_t offset, std::int32_t screenSize) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{edge} + offset, 0, screenSize - 1));
}

// Moves the mouse to the point, counted from the window's outer top-left corner, and
// presses and releases the button there.
void ClickAt(Interpreter& in, WindowId window, ScreenPoint point, PointerButton button) {
    Desktop& desktop = in.ports.desktop;
    const ScreenRect rect = desktop.Rectangle(window);
    const ScreenPoint screen = desktop.ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    desktop.MoveMouse({AbsoluteCoordinate(ScreenPixel(rect.left, point.x, screen.x), screen.x),
                       AbsoluteCoordinate(ScreenPixel(rect.top, point.y, screen.y), screen.y)});
    PauseProcessingMessages(in, kMoveToClickMilliseconds);
    desktop.SendMouseButton(button, false);
    PauseProcessingMessages(in, kButtonHeldMilliseconds);
    desktop.SendMouseButton(button, true);
}

void Click(Interpreter& in, const std::string& name, PointerButton button) {
    const std::string xText = in.RequireArg();
    const std::string yText = in.RequireArg();
    if (in.Failed()) return;
    const ScreenPoint point{ToInt(xText), ToInt(yText)};
    // A coordinate that is not a number names no point: nothing is clicked.
    if (point.x == kInvalidNumber || point.y == kInvalidNumber) return;
    Desktop& desktop = in.ports.desktop;
    desktop.Record(
        DesktopRequest::Click, name,
        {button == PointerButton::Left ? "left" : "right", IntToText(point.x), IntToText(point.y)});
    const WindowId window = FindScriptWindow(in, name);
    if (ActivateWindow(desktop, window)) ClickAt(in, window, point, button);
}

void LeftClick(Interpreter& in, const std::string& name, std::string_view) {
    Click(in, name, PointerButton::Left);
}

void RightClick(Interpreter& in, const std::string& name, std::string_view) {
    Click(in, name, PointerButton::Right);
}

constexpr auto kOperations = kWindowOperations.Bind<WindowOperation>({
    {"ACTIVATE", OnFoundWindow<Activate>},
    {"MAXIMIZE", OnFoundWindow<ShowAs<WindowShow::Maximized>>},
    {"ICONIZE", OnFoundWindow<ShowAs<WindowShow::Minimized>>},
    {"NORMAL", OnFoundWindow<ShowAs<WindowShow::Normal>>},
    {"POSITION", Position},
    {"ONTOP", OnFoundWindow<OnTop>},
    {"CLOSE", OnFoundWindow<Close>},
    {"SEND", Send},
    {"HIDE", OnFoundWindow<ShowAs<WindowShow::Hide>>},
    {"SETTEXT", SetText},
    {"RCLICK", RightClick},
    {"CLICK", LeftClick},
});

}  // namespace

void CommandWindow(Interpreter& in) {
    const std::string word = in.RequireArg();
    const std::string name = in.RequireArg();
    if (in.Failed()) return;
    const auto* operation = kOperations.Find(in.MatchKeyword(word, kWindowOperations.packed));
    if (operation != nullptr) {
        operation->value(in, name, operation->word);
    } else if (!in.Failed()) {
        in.FailUnknownOperation("WINDOW", word);
    }
}

}  // namespace corvane
