/*
 * Indexes the dialog controls of a script: where they are created, where they are used and which
 * event texts belong to them. The constructor does the work in two passes, first over the DIALOG
 * CREATE statements with their continued lines, then over the lines again for uses and event
 * words, which are matched against the controls found before. The uses are then sorted by
 * position, and ControlAt, Find and InCreate answer from the collected lists. Names are compared
 * in upper case, so UpperKey must be applied to both sides.
 */
#include "dialog_outline.h"

#include <algorithm>

#include "base/text.h"
#include "check/line_scan.h"
#include "dialog/control_types.h"
#include "dialog/dialog_words.h"
#include "dialog/item_types.h"
#include "interp/script_lines.h"
#include "keywords/command_table.h"
#include "keywords/function_table.h"
#include "line_context.h"

namespace corvane::cvls {
namespace {

// A line is continued when its last two characters other than blanks are a comma and a minus, as
// in "A, -". For a minus at index 0, last - 1 wraps to npos, and the last > 0 test turns the line
// down.
bool Continues(std::string_view line) {
    const std::size_t last = line.find_last_not_of(' ');
    if (last == std::string_view::npos || line[last] != '-') return false;
    const std::size_t before = line.find_last_not_of(' ', last - 1);
    return last > 0 && before != std::string_view::npos && line[before] == ',';
}

// Collects the endings that form an event text when put behind a control's name. Buttons and task
// icons have one of their own; click and exit count only if they are among the words of the
// control's type.
std::vector<std::string_view> EventsOf(const ItemType& type) {
    std::vector<std::string_view> events;
    if (type.control == ControlKind::Button) events.push_back(event_text::kButton);
    if (type.control == ControlKind::TaskIcon) events.push_back(event_text::kIcon);
    for (const ControlWord& word : TypeOf(type.control).words) {
        if (word.first == event_text::kClick || word.first == event_text::kExit)
            events.push_back(word.first);
    }
    return events;
}

}  // namespace

std::string UpperKey(std::string_view name) {
    std::string key(name);
    UpperCase(key);
    return key;
}

DialogOutline::DialogOutline(const std::vector<std::string>& lines)
    : lines_(lines), inCreate_(lines.size()) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineContext context = ContextAt(lines[i], 0);
        if (context.command != "DIALOG" || context.operation != "CREATE") continue;
        std::size_t last = i;
        // The statement ends at its first line without a continuation, or at the end of the
        // script.
        while (last + 1 < lines.size() && Continues(lines[last]))
            ++last;
        ReadStatement(i, last);
        // Continued lines belong to the statement just read and must not be examined as the start
        // of another.
        i = last;
    }
    // This pass needs the complete list of controls, so that an event label above the CREATE
    // statement is matched too. Names inside CREATE are definitions, so those lines are not read
    // for uses.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!inCreate_[i]) ReadUses(i);
        ReadEventWords(i);
    }
    // The uses of a line are added by kind and not by column, so they need sorting.
    std::sort(uses_.begin(), uses_.end(), [](const ControlUse& a, const ControlUse& b) {
        return a.place.line != b.place.line ? a.place.line < b.place.line
                                            : a.place.start < b.place.start;
    });
}

// Items begin behind a comma or at the start of a continued line: a type word and "(".
std::vector<ItemWord> ItemWords(std::string_view line, bool continued) {
    std::vector<ItemWord> words;
    bool quoted = false;
    int depth = 0;
    // A first line starts with the command itself, so an item can begin there only behind a comma.
    bool itemMayBegin = continued;
    for (std::size_t pos = 0; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '(') ++depth;
        // Stopping at 0 keeps a stray closing parenthesis from hiding the commas behind it.
        if (c == ')') depth = std::max(0, depth - 1);
        // Commas inside parentheses separate an item's own values: in "A(1,2),B(3)" only the
        // second comma starts an item.
        if (c == ',' && depth == 0) {
            itemMayBegin = true;
            continue;
        }
        if (!itemMayBegin || c == ' ') continue;
        // Only the first word behind the comma is tried; once it is seen, nothing more counts
        // until the next comma.
        itemMayBegin = false;
        std::size_t end = pos;
        while (end < line.size() && NameCharacter(line[end]))
            ++end;
        if (end >= line.size() || line[end] != '(') continue;
        // The position stays at the start of the word, so the loop still meets the item's "(" and
        // counts its depth.
        if (const ItemType* type = FindItemType(line.substr(pos, end - pos)))
            words.push_back({pos, end, type});
    }
    return words;
}

void DialogOutline::ReadStatement(std::size_t first, std::size_t last) {
    for (std::size_t i = first; i <= last; ++i) {
        inCreate_[i] = true;
        const std::string_view line = lines_[i];
        for (const ItemWord& item : ItemWords(line, i > first)) {
            const ItemType* type = item.type;
            const std::size_t nameStart = item.end + 1;
            // The name runs from behind the "(" to the first semicolon or ")", or to the end of
            // the line if neither follows.
            const std::size_t nameEnd = std::min(line.find_first_of(";)", nameStart), line.size());
            if (type->kind == ItemKind::PopupMenu) {
                std::string_view captions = line.substr(nameStart, nameEnd - nameStart);
                // Captions are separated by bars and empty ones are skipped: "Open||Exit" gives
                // OPENMENU and EXITMENU. The min below lets the last caption, which has no bar
                // behind it, empty the view and end the loop.
                while (!captions.empty()) {
                    const std::size_t bar = std::min(captions.find('|'), captions.size());
                    if (bar > 0) menuEvents_.push_back(UpperKey(captions.substr(0, bar)) + "MENU");
                    captions.remove_prefix(std::min(bar + 1, captions.size()));
                }
            }
            // Items that are not controls, and controls without a name, cannot be referred to and
            // are not kept.
            if (type->kind != ItemKind::Control || nameEnd == nameStart) continue;
            controls_.push_back({std::string(line.substr(nameStart, nameEnd - nameStart)),
                                 type->keyword,
                                 {i, nameStart, nameEnd},
                                 EventsOf(*type)});
        }
    }
}

// DIALOG operations name the control in their second argument; LIST in its first, when it
// is no list number; @DLGTEXT in its argument.
void DialogOutline::ReadUses(std::size_t i) {
    const std::string_view line = lines_[i];
    const LineContext context = ContextAt(line, 0);
    // The scanner wants a list for its findings; they are dropped here.
    std::vector<check::Finding> ignored;
    // Records one argument as a use. A computed argument keeps its place but gets no key, as its
    // control is not known from the text; a constant one loses its trailing blanks from the place
    // and is dropped if its key is empty.
    const auto use = [&](const check::ScannedArgument& argument) {
        ControlUse found;
        found.place = {i, argument.start, argument.stop};
        found.computed = !argument.constant;
        if (argument.constant) {
            std::size_t end = argument.stop;
            while (end > argument.start && line[end - 1] == ' ')
                --end;
            found.place.end = end;
            found.key = UpperKey(argument.text);
        }
        if (found.computed || !found.key.empty()) uses_.push_back(found);
    };
    const LineWord word = FindLineWord(line);
    if (context.command == "DIALOG" && !context.operation.empty() && context.operation != "TITLE") {
        check::LineScanner scanner(line, word.end, i, false, ignored);
        // The first argument is the operation and is read only to get past it.
        scanner.NextArg();
        if (scanner.MoreFollow()) use(scanner.NextArg());
    } else if (context.command == "LIST") {
        check::LineScanner scanner(line, word.end, i, false, ignored);
        const check::ScannedArgument list = scanner.NextArg();
        // A single digit from 1 to 9 is a list number; a constant such as 10 is taken as a
        // control's name. Unlike for DIALOG, a computed argument is not recorded.
        const bool number =
            list.constant && list.text.size() == 1 && list.text[0] >= '1' && list.text[0] <= '9';
        if (!number && list.constant) use(list);
    }
    std::string scratch;
    // The name tried is everything between an @ and the next "(". In "@A @DLGTEXT(E1)" the first
    // try is "A @DLGTEXT", which fails, and the second @ finds the call. Without a "(" ahead no
    // later @ can be a call either, so the search stops.
    for (std::size_t at = line.find('@'); at != std::string_view::npos;
         at = line.find('@', at + 1)) {
        const std::size_t open = line.find('(', at);
        if (open == std::string_view::npos) break;
        const KeywordEntry* function = FindFunction(line.substr(at + 1, open - at - 1), scratch);
        if (function == nullptr || function->keyword != "DLGTEXT") continue;
        // Its one argument, up to the call's ")" (or a comma behind it).
        check::ScannedArgument argument;
        argument.start = line.find_first_not_of(' ', open + 1);
        if (argument.start == std::string_view::npos) continue;
        argument.stop = std::min(line.find_first_of(",)", argument.start), line.size());
        argument.text = line.substr(argument.start, argument.stop - argument.start);
        // A percent sign, an @ or a quote in the argument means that its value is not plain text,
        // so it counts as computed.
        argument.constant = argument.text.find_first_of("%@\"") == std::string::npos;
        use(argument);
    }
}

// A word that is a control's name and one of its kinds, outside quotes: an event text.
void DialogOutline::ReadEventWords(std::size_t i) {
    const std::string_view line = lines_[i];
    bool quoted = false;
    // On a label line the scan starts behind the first character. Other lines inside CREATE are
    // left out, since the names there are already held as controls.
    std::size_t pos = IsLabelLine(line) ? 1 : 0;
    if (!IsLabelLine(line) && inCreate_[i]) return;
    while (pos < line.size()) {
        if (line[pos] == '"') quoted = !quoted;
        if (quoted || !NameCharacter(line[pos])) {
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < line.size() && NameCharacter(line[end]))
            ++end;
        // A word right behind an @ is a function's name and not an event text, even if it is
        // spelled like one.
        const bool call = pos > 0 && line[pos - 1] == '@';
        const std::string word = UpperKey(line.substr(pos, end - pos));
        for (const Control& control : controls_) {
            const std::string name = UpperKey(control.name);
            for (const std::string_view kind : control.events) {
                // The lengths must add up exactly, so the word is the name directly followed by
                // the kind: OK and BUTTON match OKBUTTON but not OKXBUTTON. The name's length is
                // stored with the use, as the place covers the whole word.
                if (!call && word.size() == name.size() + kind.size() && word.starts_with(name) &&
                    word.ends_with(kind))
                    uses_.push_back({{i, pos, end}, name, name.size(), false});
            }
        }
        // Going on behind the whole word keeps its tail from being matched as a word of its own.
        pos = end;
    }
}

bool DialogOutline::InCreate(std::size_t line) const {
    return line < inCreate_.size() && inCreate_[line];
}

// Returns the upper-case key of the control at a position, or an empty string. Definitions are
// tried before uses. The end of a place counts as inside, so a cursor right behind a name still
// finds it.
std::string DialogOutline::ControlAt(std::size_t line, std::size_t byte) const {
    for (const Control& control : controls_) {
        if (control.place.line == line && byte >= control.place.start && byte <= control.place.end)
            return UpperKey(control.name);
    }
    for (const ControlUse& use : uses_) {
        // A use counts only if its control is created in the script; computed uses have no key to
        // look up.
        if (!use.computed && use.place.line == line && byte >= use.place.start &&
            byte <= use.place.end && Find(use.key) != nullptr)
            return use.key;
    }
    return {};
}

// The key must already be in upper case. If two controls share a name, the first one read is
// returned; the pointer leads into controls_ and is valid only as long as that list is.
const Control* DialogOutline::Find(const std::string& key) const {
    for (const Control& control : controls_) {
        if (UpperKey(control.name) == key) return &control;
    }
    return nullptr;
}

}  // namespace corvane::cvls
