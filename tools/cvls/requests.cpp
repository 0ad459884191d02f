/*
 * Turns editor requests into the JSON of the language server protocol, working from the document's
 * text alone. Handlers that take a position first convert it with CursorOf to a line and a byte,
 * then build the label or dialog outline they need, so nothing is kept between requests.
 * Navigation and renaming try a defined label first and fall back to a dialog control. Places stay
 * in bytes until PositionJson converts them to protocol characters on the way out. A request
 * without a result gives null or an empty list, while one that must not be carried out throws
 * RequestRefused.
 */
#include "requests.h"

#include <algorithm>
#include <set>

#include "base/word_table.h"
#include "dialog/dialog_words.h"
#include "dialog_outline.h"
#include "interp/keyword_table.h"
#include "interp/script_lines.h"
#include "keywords/command_table.h"
#include "keywords/function_table.h"
#include "keywords/word_catalogue.h"
#include "line_context.h"
#include "reference_entries.h"
#include "script_outline.h"

namespace corvane::cvls {
namespace {

using nlohmann::json;

// The two codes carried by RequestRefused: the first for values in the request that cannot be
// used, the second for a well-formed request that the script's content rules out.
constexpr int kInvalidParams = -32602;
constexpr int kRequestFailed = -32803;

// Completion item kinds and symbol kinds of the protocol.
constexpr int kKeywordItem = 14;
constexpr int kFunctionItem = 3;
constexpr int kVariableItem = 6;
constexpr int kReferenceItem = 18;
constexpr int kEnumMemberItem = 20;
constexpr int kFunctionSymbol = 12;
constexpr int kFieldSymbol = 8;
constexpr int kFieldItem = 5;
constexpr int kEventItem = 23;
constexpr int kClassItem = 7;
constexpr int kSnippetFormat = 2;

// A request's position in the document's own terms. The protocol counts characters while the
// outlines compare bytes, so the two must not be mixed on lines with text outside ASCII.
struct Cursor {
    std::size_t line;
    std::size_t byte;
};

Cursor CursorOf(const TextDocument& document, const json& params) {
    const json& position = params.at("position");
    const std::size_t line = position.at("line").get<std::size_t>();
    // The line comes from the client and must be checked before it indexes Lines(), here and in
    // the handlers that use the cursor afterwards. The last valid value is Lines().size() - 1, as
    // protocol lines count from 0.
    if (line >= document.Lines().size()) throw RequestRefused{kInvalidParams, "no such line"};
    const std::size_t character = position.at("character").get<std::size_t>();
    return {line, ByteOfCharacter(document.Lines()[line], character)};
}

json PositionJson(const TextDocument& document, std::size_t line, std::size_t byte) {
    return {{"line", line}, {"character", CharacterOfByte(document.Lines()[line], byte)}};
}

json RangeJson(const TextDocument& document, const NamePlace& place) {
    // A NamePlace lies within one line and its end is exclusive, which is also how the protocol
    // reads a range, so no adjustment by one is needed.
    return {{"start", PositionJson(document, place.line, place.start)},
            {"end", PositionJson(document, place.line, place.end)}};
}

json LocationJson(const TextDocument& document, const json& params, const NamePlace& place) {
    return {{"uri", params.at("textDocument").at("uri")}, {"range", RangeJson(document, place)}};
}

void AddKeywords(json& items, std::span<const KeywordGroup> groups, int kind, bool call) {
    for (const KeywordGroup& group : groups) {
        for (const KeywordEntry& entry : group.entries) {
            json item = {{"label", entry.keyword}, {"kind", kind}};
            // The label stays the bare keyword for display and matching; only the inserted text
            // gets the "(", so the user goes on directly with the first argument.
            if (call) item["insertText"] = std::string(entry.keyword) + "(";
            items.push_back(std::move(item));
        }
    }
}

// The words of the tables that an argument of the command takes (the operation words of
// DIALOG, LIST, FILE, ...).
void AddOwnedWords(json& items, std::string_view owner) {
    for (const WordList& list : WordLists()) {
        if (list.owner != owner) continue;
        for (const std::string_view word : list.words)
            items.push_back({{"label", word}, {"kind", kEnumMemberItem}});
    }
}

// The keyword is taken from the table entry and not from the line, so callers compare against the
// table's spelling. It is empty when the line has no command word or the table does not know it.
std::string_view CommandOf(std::string_view line) {
    const LineWord word = FindLineWord(line);
    if (word.kind != LineWord::Kind::Command) return {};
    std::string scratch;
    const KeywordEntry* command =
        FindCommand(line.substr(word.start, word.end - word.start), scratch);
    return command == nullptr ? std::string_view() : command->keyword;
}

// Whether an item of DIALOG CREATE may begin where the word being typed starts: behind a
// comma, or at the start of a line the statement is continued to.
bool ItemMayBegin(std::string_view before, std::size_t wordStart, std::size_t line,
                  const DialogOutline& dialog) {
    // Steps back over the blanks before the word; what stands there decides. Behind "," an item
    // may begin. If only blanks precede the word, the line before must belong to the CREATE
    // statement, and the test for line > 0 keeps line - 1 from wrapping around on the first line.
    std::size_t at = wordStart;
    while (at > 0 && before[at - 1] == ' ')
        --at;
    if (at == 0) return line > 0 && dialog.InCreate(line - 1);
    return before[at - 1] == ',';
}

// The item types, each with a snippet of its parameters in order, from the reference.
void AddItemTypes(json& items) {
    for (const WordList& list : WordLists()) {
        if (list.role != WordRole::ItemType) continue;
        for (const std::string_view word : list.words) {
            json item = {{"label", word}, {"kind", kClassItem}};
            // The reference is looked up with the "(" as part of the key. A type without an entry
            // is still offered, but as a plain word with no parameters.
            if (const ReferenceEntry* entry = FindReference(std::string(word) + "(")) {
                const std::string_view signature = entry->signature;
                const std::size_t open = signature.find('(');
                const std::size_t close = signature.rfind(')');
                std::string snippet = std::string(word) + "(";
                int n = 0;
                std::size_t start = open + 1;
                // Cuts the signature at each ";" and, through i == close, at the final ")". For
                // "X(a; b)" open is 1 and close is 6: the ";" at 3 ends part "a", the ")" at 6
                // ends part " b", whose blank is dropped, and the snippet becomes
                // "X(${1:a};${2:b})". The editor then steps through the numbered fields in order.
                for (std::size_t i = start; open != std::string_view::npos && i <= close; ++i) {
                    if (i < close && signature[i] != ';') continue;
                    std::string_view part = signature.substr(start, i - start);
                    while (!part.empty() && part.front() == ' ')
                        part.remove_prefix(1);
                    if (n > 0) snippet += ";";
                    snippet += "${" + std::to_string(++n) + ":" + std::string(part) + "}";
                    start = i + 1;
                }
                item["insertText"] = snippet + ")";
                item["insertTextFormat"] = kSnippetFormat;
                item["detail"] = signature;
            }
            items.push_back(std::move(item));
        }
    }
}

// What a name typed at the place is read as: "control" (a DIALOG operation's control, LIST
// on a control, @DLGTEXT), "event" (a text compared with @EQUAL), or nothing.
std::string_view NameKind(std::string_view line, std::size_t byte) {
    // The call around the cursor is asked before the command, because inside a call the argument
    // belongs to the call: in a DIALOG line, a place inside some other function must not be
    // offered control names. Only outside calls do the command and its argument number count.
    // DIALOG has its operation first and the control at argument 1, LIST has the control at
    // argument 0.
    const LineContext context = ContextAt(line, byte);
    if (context.inside == "@DLGTEXT") return "control";
    if (context.inside == "@EQUAL") return "event";
    if (!context.inside.empty()) return {};
    if (context.command == "DIALOG" && context.argument == 1 && context.operation != "CREATE" &&
        context.operation != "TITLE")
        return "control";
    if (context.command == "LIST" && context.argument == 0) return "control";
    return {};
}

// The event texts the dialog can raise: each control's name with its kinds, the popup
// menu's captions, and the window's own events.
void AddEvents(json& items, const DialogOutline& dialog) {
    // A control can raise several events, so it gives one item for each kind, formed as the
    // upper-case name followed directly by the kind. A control "ok" with a kind "BUTTON" would
    // give "OKBUTTON".
    for (const Control& control : dialog.Controls()) {
        for (const std::string_view kind : control.events)
            items.push_back(
                {{"label", UpperKey(control.name) + std::string(kind)}, {"kind", kEventItem}});
    }
    for (const std::string& menu : dialog.MenuEvents())
        items.push_back({{"label", menu}, {"kind", kEventItem}});
    for (const std::string_view word :
         {event_text::kClose, event_text::kDragDrop, event_text::kTimer})
        items.push_back({{"label", word}, {"kind", kEventItem}});
}

}  // namespace

// The case is chosen by what stands before the word being typed, from the most specific to the
// least: a function behind "@", a variable behind "%", an item type in DIALOG CREATE, a control or
// event name, the command word at the start of the line, and last the words belonging to the
// line's command. The order matters, since a continued CREATE line also begins with blanks and
// would otherwise be offered commands.
json Completion(const TextDocument& document, const json& params) {
    const Cursor cursor = CursorOf(document, params);
    const std::string_view line = document.Lines()[cursor.line];
    const std::string_view before = line.substr(0, cursor.byte);
    // Finds the start of the word being typed, so that the character before it can choose the
    // case. With "INFO @DLG" and the cursor at byte 9, wordStart stops at 6 and lead is "@".
    std::size_t wordStart = before.size();
    while (wordStart > 0 && NameCharacter(before[wordStart - 1]))
        --wordStart;
    json items = json::array();
    const char lead = wordStart > 0 ? before[wordStart - 1] : '\0';
    if (lead == '@') {
        AddKeywords(items, FunctionGroups(), kFunctionItem, true);
    } else if (lead == '%') {
        // Collects the variables that occur in the script. The set keeps one entry per letter in
        // sorted order, and upper-casing makes %a and %A the same variable. The cast to unsigned
        // char is needed because std::toupper is undefined for negative values.
        std::set<char> used;
        for (const std::string& text : document.Lines()) {
            for (std::size_t i = 0; i + 1 < text.size(); ++i) {
                if (text[i] == '%' && NameCharacter(text[i + 1]) && text[i + 1] != '_')
                    used.insert(
                        static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1]))));
            }
        }
        for (const char name : used)
            items.push_back({{"label", std::string(1, name)}, {"kind", kVariableItem}});
    } else if (const DialogOutline dialog(document.Lines());
               dialog.InCreate(cursor.line) &&
               ItemMayBegin(before, wordStart, cursor.line, dialog)) {
        // The dialog outline made in this condition stays in scope for the branches after it,
        // which use it for names and events. The "@" and "%" cases come earlier and do not pay for
        // building it.
        AddItemTypes(items);
    } else if (const std::string_view kind = NameKind(line, cursor.byte); !kind.empty()) {
        if (kind == "event") {
            AddEvents(items, dialog);
        } else {
            for (const Control& control : dialog.Controls())
                items.push_back(
                    {{"label", control.name}, {"kind", kFieldItem}, {"detail", control.type}});
        }
    } else if (before.find_first_not_of(' ') == wordStart ||
               before.find_first_not_of(' ') == std::string_view::npos) {
        // The command word of the line.
        AddKeywords(items, CommandGroups(), kKeywordItem, false);
    } else {
        // Behind the command word the choices depend on the command: labels for a jump, otherwise
        // the words listed for it in the tables. A line without a known command leaves the list
        // empty.
        const std::string_view command = CommandOf(line);
        if (command == "GOTO" || command == "GOSUB") {
            std::set<std::string> seen;
            const ScriptOutline outline(document.Lines());
            for (const NamePlace& label : outline.Labels()) {
                const std::string name(document.Lines()[label.line].substr(1));
                // Labels that compare equal are offered once, in the spelling of the first one,
                // which is also the one that Definition finds.
                if (seen.insert(ScriptOutline::LabelKey(name)).second)
                    items.push_back({{"label", name}, {"kind", kReferenceItem}});
            }
        } else if (!command.empty()) {
            AddOwnedWords(items, command);
        }
    }
    // Marking the list as complete lets the editor narrow it by itself while the word grows,
    // without asking again after each character.
    return {{"isIncomplete", false}, {"items", std::move(items)}};
}

json Definition(const TextDocument& document, const json& params) {
    const Cursor cursor = CursorOf(document, params);
    const ScriptOutline outline(document.Lines());
    const std::optional<std::string> key = outline.LabelAt(cursor.line, cursor.byte);
    // A jump to a label that does not exist does not end the search; the place is then tried as a
    // control name. If that fails too, the answer is null, which the protocol reads as no
    // definition.
    if (key) {
        const std::optional<NamePlace> label = outline.Definition(*key);
        if (label) return LocationJson(document, params, *label);
    }
    const DialogOutline dialog(document.Lines());
    const Control* control = dialog.Find(dialog.ControlAt(cursor.line, cursor.byte));
    if (control == nullptr) return nullptr;
    return LocationJson(document, params, control->place);
}

json References(const TextDocument& document, const json& params) {
    const Cursor cursor = CursorOf(document, params);
    const ScriptOutline outline(document.Lines());
    const std::optional<std::string> key = outline.LabelAt(cursor.line, cursor.byte);
    json locations = json::array();
    // The control path is taken both when no label is named here and when the named label has no
    // label line. A jump to an undefined label therefore gives an empty list unless the place also
    // names a control.
    if (!key || !outline.Definition(*key)) {
        // A client that leaves out the context gets the declaration as well, since the default is
        // true.
        const bool withDeclaration = params.value("/context/includeDeclaration"_json_pointer, true);
        const DialogOutline dialog(document.Lines());
        const Control* control = dialog.Find(dialog.ControlAt(cursor.line, cursor.byte));
        if (control == nullptr) return locations;
        if (withDeclaration) locations.push_back(LocationJson(document, params, control->place));
        for (const ControlUse& use : dialog.Uses()) {
            // Uses carry the upper-case key, so the control's name as written has to go through
            // UpperKey before the two can be compared.
            if (use.key == UpperKey(control->name))
                locations.push_back(LocationJson(document, params, use.place));
        }
        return locations;
    }
    const bool declaration = params.value("/context/includeDeclaration"_json_pointer, true);
    // A label name may stand on several lines, and each line with the same key counts as a
    // declaration, not just the first.
    for (const NamePlace& label : outline.Labels()) {
        if (declaration && outline.KeyOf(label) == *key)
            locations.push_back(LocationJson(document, params, label));
    }
    for (const LabelUse& use : outline.Uses()) {
        if (use.key == *key) locations.push_back(LocationJson(document, params, use.place));
    }
    return locations;
}

json PrepareRename(const TextDocument& document, const json& params) {
    const Cursor cursor = CursorOf(document, params);
    const ScriptOutline outline(document.Lines());
    const std::optional<std::string> key = outline.LabelAt(cursor.line, cursor.byte);
    if (!key) return nullptr;
    for (const NamePlace& label : outline.Labels()) {
        // Anywhere on a label line counts as being on the label, but the range returned covers
        // only the name behind the ":".
        if (label.line == cursor.line) return RangeJson(document, label);
    }
    for (const LabelUse& use : outline.Uses()) {
        // The outline records at most one use per line, so line and key together pick the very use
        // that LabelAt matched.
        if (use.place.line == cursor.line && use.key == *key) return RangeJson(document, use.place);
    }
    return nullptr;
}

namespace {

// A control's name, where commands and @DLGTEXT read it, and the event texts built from it
// (in the case they are written in).
json RenameControl(const TextDocument& document, const json& params, const DialogOutline& dialog,
                   const Control& control) {
    // The checks all come before the first edit is made, so a refused rename leaves nothing half
    // done.
    const std::string newName = params.at("newName").get<std::string>();
    if (newName.empty() ||
        !std::all_of(newName.begin(), newName.end(), [](char c) { return NameCharacter(c); }))
        throw RequestRefused{kInvalidParams, "a control's name is letters, digits and _"};
    const std::string key = UpperKey(control.name);
    // One computed use blocks the rename, whichever control it may mean: its name is known only
    // when the script runs, so it could be this control, and the edit would leave that line naming
    // the old one.
    for (const ControlUse& use : dialog.Uses()) {
        if (use.computed) {
            throw RequestRefused{kRequestFailed, "the control named at line " +
                                                     std::to_string(use.place.line + 1) +
                                                     " is computed when the script runs; "
                                                     "rename it by hand"};
        }
    }
    // The comparison by key lets a control change only its case, as from "ok" to "OK", while a
    // name held by another control is refused, since the two could no longer be told apart.
    if (UpperKey(newName) != key && dialog.Find(UpperKey(newName)) != nullptr)
        throw RequestRefused{kRequestFailed, "there is a control " + newName + " already"};
    json edits = json::array();
    edits.push_back({{"range", RangeJson(document, control.place)}, {"newText", newName}});
    for (const ControlUse& use : dialog.Uses()) {
        if (use.key != key) continue;
        NamePlace place = use.place;
        std::string text = newName;
        // A positive nameLength marks an event text, where the name is only the first part and the
        // kind behind it must stay. With start 10 and nameLength 4 in "SAVEBUTTON", only bytes 10
        // to 14 are replaced. As "SAVE" is written in capitals, the new name goes in capitals too;
        // a text written "save" gets the name as the user typed it.
        if (use.nameLength > 0) {
            place.end = place.start + use.nameLength;
            const std::string_view written =
                std::string_view(document.Lines()[place.line]).substr(place.start, use.nameLength);
            if (written == UpperKey(written)) text = UpperKey(newName);
        }
        edits.push_back({{"range", RangeJson(document, place)}, {"newText", text}});
    }
    return {{"changes", {{params.at("textDocument").at("uri").get<std::string>(), edits}}}};
}

}  // namespace

json Rename(const TextDocument& document, const json& params) {
    const Cursor cursor = CursorOf(document, params);
    const ScriptOutline outline(document.Lines());
    const std::optional<std::string> key = outline.LabelAt(cursor.line, cursor.byte);
    // A label is renamed only if it has a label line. Otherwise the place must name a control, and
    // RenameControl applies its own rules to the new name.
    if (!key || !outline.Definition(*key)) {
        const DialogOutline dialog(document.Lines());
        const Control* control = dialog.Find(dialog.ControlAt(cursor.line, cursor.byte));
        if (control == nullptr)
            throw RequestRefused{kRequestFailed, "only a label or a control name can be renamed"};
        return RenameControl(document, params, dialog, *control);
    }
    const std::string newName = params.at("newName").get<std::string>();
    // These characters would not survive as part of a name in a GOTO line: "%" and "@" begin
    // variables and calls, and the others separate or quote arguments.
    if (newName.empty() || newName.find_first_of(" ,\t\"%@") != std::string::npos)
        throw RequestRefused{kInvalidParams,
                             "a label's name has no blank, comma, tab, quote, % or @"};
    // A computed jump might reach this label at run time, so a single one anywhere in the script
    // stops the rename.
    for (const LabelUse& use : outline.Uses()) {
        if (use.computed) {
            throw RequestRefused{kRequestFailed,
                                 "the label of the GOTO or GOSUB at line " +
                                     std::to_string(use.place.line + 1) +
                                     " is computed when the script runs; rename it by hand"};
        }
    }
    // Labels are compared by key, so a new name may collide with another label although it is
    // spelled differently. An equal key is allowed, as it changes only the case or the characters
    // that do not count.
    const std::string newKey = ScriptOutline::LabelKey(newName);
    if (newKey != *key && outline.Definition(newKey))
        throw RequestRefused{kRequestFailed, "there is a label " + newName + " already"};
    json edits = json::array();
    // Label lines sharing the key are renamed together. Changing only the first would make jumps
    // go to a remaining one under the old name or leave it unreachable. A line is recorded either
    // as a label or as a use, so these edits do not overlap those below.
    for (const NamePlace& label : outline.Labels()) {
        if (outline.KeyOf(label) == *key)
            edits.push_back({{"range", RangeJson(document, label)}, {"newText", newName}});
    }
    for (const LabelUse& use : outline.Uses()) {
        if (use.key == *key)
            edits.push_back({{"range", RangeJson(document, use.place)}, {"newText", newName}});
    }
    return {{"changes", {{params.at("textDocument").at("uri").get<std::string>(), edits}}}};
}

json DocumentSymbols(const TextDocument& document) {
    const ScriptOutline outline(document.Lines());
    json symbols = json::array();
    const std::vector<NamePlace>& labels = outline.Labels();
    for (std::size_t n = 0; n < labels.size(); ++n) {
        const NamePlace& label = labels[n];
        const std::size_t last =
            n + 1 < labels.size() ? labels[n + 1].line - 1 : document.Lines().size() - 1;
        symbols.push_back({{"name", document.Lines()[label.line].substr(1)},
                           {"kind", kFunctionSymbol},
                           {"range",
                            {{"start", {{"line", label.line}, {"character", 0}}},
                             {"end", PositionJson(document, last, document.Lines()[last].size())}}},
                           {"selectionRange", RangeJson(document, label)}});
    }
    const DialogOutline dialog(document.Lines());
    for (const Control& control : dialog.Controls()) {
        // A control has no body of its own, so the place of its name serves as both ranges.
        symbols.push_back({{"name", control.name},
                           {"detail", control.type},
                           {"kind", kFieldSymbol},
                           {"range", RangeJson(document, control.place)},
                           {"selectionRange", RangeJson(document, control.place)}});
    }
    return symbols;
}

json FoldingRanges(const TextDocument& document) {
    json ranges = json::array();
    const ScriptOutline outline(document.Lines());
    // Folds are whole lines counted from 0 on both sides, so they go out without conversion to
    // characters.
    for (const FoldedLines& fold : outline.Folds())
        ranges.push_back({{"startLine", fold.first}, {"endLine", fold.last}});
    return ranges;
}

}  // namespace corvane::cvls
