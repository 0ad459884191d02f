// The saved position of a SAVEPOS window, and the end of the dialog.
#include "dialog/dialog_commands.h"
#include "dialog/dialog_state.h"
#include "interp/interpreter.h"
#include "platform/dde.h"
#include "platform/settings.h"

namespace corvane {
namespace {

constexpr std::string_view kSettingsRoot = "Software\\Tellmarch\\Corvane\\2.0\\";

std::string PositionKey(const Interpreter& in) {
    return std::string(kSettingsRoot) + in.ScriptSettingsKey;
}

std::int32_t ReadSaved(Interpreter& in, const std::string& name, std::int32_t fallback) {
    const std::optional<std::uint32_t> value = in.ports.settings.ReadNumber(PositionKey(in), name);
    return value ? static_cast<std::int32_t>(*value) : fallback;
}

}  // namespace

// A saved state other than minimized or maximized shows the window in the normal state.
void RestoreWindowPos(Interpreter& in) {
    WindowSpec& window = FormOf(in).Window;
    const std::int32_t top = ReadSaved(in, "Top", 9999);
    if (top >= FormOf(in).Ui().ScreenHeight()) return;
    const std::int32_t state = ReadSaved(in, "State", 0);
    if (state != 1) window.state = state == 2 ? WindowState::Maximized : WindowState::Normal;
    if (state == 2) return;
    window.top = top;
    const std::int32_t left = ReadSaved(in, "Left", 0);
    if (left < FormOf(in).Ui().ScreenWidth()) window.left = left;
}

void SaveWindowPos(Interpreter& in) {
    const WindowPlacement placement = FormOf(in).Ui().Placement();
    Settings& settings = in.ports.settings;
    const std::string key = PositionKey(in);
    settings.WriteNumber(key, "State", static_cast<std::uint32_t>(placement.state));
    if (placement.state != WindowState::Normal) return;
    settings.WriteNumber(key, "Top", static_cast<std::uint32_t>(placement.top));
    settings.WriteNumber(key, "Left", static_cast<std::uint32_t>(placement.left));
}

void CloseDialog(Interpreter& in) {
    DialogForm& form = FormOf(in);
    if (form.Components.empty()) return;  // no DIALOG CREATE in this run
    form.CloseRequested();
    if (in.DialogExists && form.SavePosEnabled) SaveWindowPos(in);
    in.DialogExists = false;
    in.Controls = nullptr;
    form.FirstFocusIndex = 0;
    form.StyleTable.clear();
    form.Ui().SetWaitCursor(false);
    form.Ui().DestroyWindow();
    in.ports.dde.Disconnect();  // the DDE conversation component goes with the form
    form.Components.clear();
}

}  // namespace corvane
