// The "dump" action: the whole dialog as transcript lines.
#include <array>
#include <cstdio>

#include "platform/headless/headless_dialog.h"
#include "platform/headless/transcript.h"

namespace corvane {
namespace {

std::string Place(int left, int top) {
    return std::to_string(left) + "," + std::to_string(top);
}

std::string Size(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

void AddWord(std::string& words, std::string_view word) {
    if (!words.empty()) words += ' ';
    words += word;
}

std::string WindowAttributes(const WindowSpec& window, bool waitCursor) {
    static constexpr std::array<std::string_view, 3> kStates{"normal", "minimized", "maximized"};
    std::string words(kStates[static_cast<std::size_t>(window.state)]);
    AddWord(words, waitCursor ? "wait-cursor" : "arrow-cursor");
    const std::array<std::pair<bool, std::string_view>, 5> styles{{
        {window.noSystemMenu, "NOSYS"},
        {window.noMinimize, "NOMIN"},
        {window.onTop, "ONTOP"},
        {window.smallCaption, "SMALLCAP"},
        {window.acceptDrops, "DRAGDROP"},
    }};
    for (const auto& [set, word] : styles) {
        if (set) AddWord(words, word);
    }
    return words;
}

}  // namespace

std::string_view ControlKindWord(ControlKind kind) {
    static constexpr std::array<std::string_view, 11> kWords{
        "BITMAP", "TEXT",  "STATUS", "PROGRESS", "BUTTON", "TASKICON",
        "EDIT",   "CHECK", "RADIO",  "LIST",     "COMBO",
    };
    return kWords[static_cast<std::size_t>(kind)];
}

void HeadlessDialog::Dump() {
    const std::string place = window_.centred ? "centred" : Place(window_.left, window_.top);
    WriteTranscriptLine(stdout,
                        {"dialog", window_.caption, place, Size(window_.width, window_.height),
                         WindowAttributes(window_, waitCursor_)});
    for (const auto& [id, control] : controls_) {
        const ControlSpec& spec = control.spec;
        std::string words = control.visible ? "visible" : "hidden";
        AddWord(words, control.enabled ? "enabled" : "disabled");
        if (focus_ == id) AddWord(words, "focused");
        if (spec.defaultButton) AddWord(words, "default");
        if (spec.kind == ControlKind::Check)
            AddWord(words, "state=" + std::to_string(control.state));
        if (spec.kind == ControlKind::TaskIcon)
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
        const std::string value =
            spec.kind == ControlKind::Bitmap ? control.picture : Shown(control);
        WriteTranscriptLine(
            stdout, {"control", ControlKindWord(spec.kind), spec.name, Place(spec.left, spec.top),
                     Size(spec.width, spec.height), value, words});
        const bool radio = spec.kind == ControlKind::Radio;
        const std::vector<std::string>& entries = radio ? spec.options : control.items;
        const int selected = radio ? control.state : control.selected;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const bool isSelected = static_cast<int>(i) == selected;
            WriteTranscriptLine(stdout, {"item", spec.name, std::to_string(i + 1),
                                         isSelected ? "*" : "-", entries[i]});
        }
    }
    const auto menu = menus_.find(activeMenu_);
    if (menu == menus_.end()) return;
    for (std::size_t i = 0; i < menu->second.size(); ++i)
        WriteTranscriptLine(stdout, {"menu", std::to_string(i + 1), menu->second[i]});
}

bool HeadlessDialog::ShowPopupMenu(int menuId) {
    const auto menu = menus_.find(menuId);
    if (menu == menus_.end()) return false;
    std::string captions;
    for (const std::string& caption : menu->second) {
        if (&caption != &menu->second.front()) captions += '|';
        captions += caption;
    }
    WriteTranscriptLine(stdout, {"popup", captions});
    return true;
}

}  // namespace corvane
