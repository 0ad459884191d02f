// The "dump" action: the whole window, as it shows, as transcript lines.
#include <array>
#include <cstdio>

#include "platform/scripted/scripted_user.h"
#include "platform/scripted/transcript.h"

namespace corvane {
namespace {

std::string Place(int left, int top) {
    return std::to_string(left) + "," + std::to_string(top);
}

std::string Size(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// The blank goes in only between words, so callers can add words in any number without a stray
// blank at either end.
void AddWord(std::string& words, std::string_view word) {
    if (!words.empty()) words += ' ';
    words += word;
}

std::string WindowAttributes(const WindowView& view) {
    static constexpr std::array<std::string_view, 3> kStates{"normal", "minimized", "maximized"};
    const WindowSpec& window = view.window;
    // The state is used directly as an index, so its values must run from 0 to 2 in the order of
    // this table.
    std::string words(kStates[static_cast<std::size_t>(window.state)]);
    AddWord(words, view.waitCursor ? "wait-cursor" : "arrow-cursor");
    const std::array<std::pair<bool, std::string_view>, 5> styles{{
        {window.noSystemMenu, "NOSYS"},
        {window.noMinimize, "NOMIN"},
        {window.onTop, "ONTOP"},
        {window.smallCaption, "SMALLCAP"},
        {window.acceptDrops, "DRAGDROP"},
    }};
    // The words come out in the table's order, which keeps the dump the same from run to run; a
    // style that is not set leaves no word.
    for (const auto& [set, word] : styles) {
        if (set) AddWord(words, word);
    }
    return words;
}

std::string ControlAttributes(const ControlView& control) {
    const ControlSpec& spec = control.spec;
    std::string words = control.visible ? "visible" : "hidden";
    AddWord(words, control.enabled ? "enabled" : "disabled");
    if (control.focused) AddWord(words, "focused");
    if (spec.defaultButton) AddWord(words, "default");
    // The state and the icon's activity are printed only for kinds marked as showing them, so
    // other controls' unused values stay out of the dump.
    if (KindShows(spec.kind, kShowsStateWord))
        AddWord(words, "state=" + std::to_string(control.state));
    if (KindShows(spec.kind, kShowsIconActive))
        AddWord(words, control.iconActive ? "active" : "inactive");
    const std::array<std::pair<bool, std::string_view>, 9> flags{{
        {spec.click, "CLICK"},
        {spec.exit, "EXIT"},
        {spec.password, "PASSWORD"},
        {spec.sorted, "SORTED"},
        {spec.dropDownList, "LIST"},
        {spec.stretch, "STRETCH"},
        {spec.transparent, "TRANSPARENT"},
        {spec.cursor == PictureCursor::Hand, "HAND"},
        {spec.cursor == PictureCursor::Cross, "CROSS"},
    }};
    for (const auto& [set, word] : flags) {
        if (set) AddWord(words, word);
    }
    if (!spec.look.styleName.empty()) AddWord(words, "style=" + spec.look.styleName);
    return words;
}

}  // namespace

void ScriptedUser::Dump() {
    const WindowView view = window_.ViewWindow();
    const WindowSpec& window = view.window;
    // The word takes the place of both coordinates in one field, so the dialog line has the same
    // number of fields either way.
    const std::string place = window.centred ? "centred" : Place(window.left, window.top);
    // The strings built here live until the call returns, which is long enough for the views the
    // list holds.
    WriteTranscriptLine(stdout, {"dialog", window.caption, place, Size(window.width, window.height),
                                 WindowAttributes(view)});
    for (const int id : window_.ViewControlIds()) {
        // One view serves the control line and its item lines, so the value, the entries and the
        // selection come from the same look at the control.
        const ControlView control = window_.ViewControl(id);
        const ControlSpec& spec = control.spec;
        WriteTranscriptLine(
            stdout, {"control", ControlKindWord(spec.kind), spec.name, Place(spec.left, spec.top),
                     Size(spec.width, spec.height), control.value, ControlAttributes(control)});
        for (std::size_t i = 0; i < control.entries.size(); ++i) {
            // The selection counts from 0 and the printed number from 1, the way "pick" counts.
            // With three entries and selected 1, item 2 gets the "*"; with -1 they all get "-".
            const bool isSelected = static_cast<int>(i) == control.selected;
            WriteTranscriptLine(stdout, {"item", spec.name, std::to_string(i + 1),
                                         isSelected ? "*" : "-", control.entries[i]});
        }
    }
    const std::optional<std::vector<std::string>> menu = window_.ViewMenu();
    // A window without a popup menu and one with an empty menu both give no menu lines.
    if (!menu) return;
    for (std::size_t i = 0; i < menu->size(); ++i)
        WriteTranscriptLine(stdout, {"menu", std::to_string(i + 1), (*menu)[i]});
}

}  // namespace corvane
