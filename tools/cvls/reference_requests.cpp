/*
 * Answers hover and signature help from the script reference. Both turn the client's position into
 * a byte of the line and then build a key in the spelling of the reference table, such as "@NAME"
 * or "COMMAND WORD". Hover takes the key from the word at the place and falls back on the dialog's
 * controls; SignatureHelp takes it from the call, item or command around the place. Either gives
 * null when nothing is found.
 */
#include "reference_requests.h"

#include <string>
#include <utility>
#include <vector>

#include "dialog_outline.h"
#include "interp/script_lines.h"
#include "keywords/command_table.h"
#include "keywords/function_table.h"
#include "line_context.h"
#include "reference_entries.h"
#include "requests.h"

namespace corvane::cvls {
namespace {

using nlohmann::json;

std::string_view LineAt(const TextDocument& document, const json& params, std::size_t& byte) {
    const json& position = params.at("position");
    const std::size_t line = position.at("line").get<std::size_t>();
    // Ends the request: LanguageServer::Handle catches this and answers with the code and text
    // given here.
    if (line >= document.Lines().size()) throw RequestRefused{-32602, "no such line"};
    const std::string_view text = document.Lines()[line];
    byte = ByteOfCharacter(text, position.at("character").get<std::size_t>());
    return text;
}

// The key of the reference entry of the word from start to end.
std::string KeyOfWord(std::string_view line, std::size_t start, std::size_t end) {
    const std::string_view word = line.substr(start, end - start);
    std::string scratch;
    // A word behind "@" can be nothing but a function, so an unknown one gives an empty key
    // without trying the other kinds.
    if (start > 0 && line[start - 1] == '@') {
        const KeywordEntry* function = FindFunction(word, scratch);
        return function ? "@" + std::string(function->keyword) : "";
    }
    // A word before "(" that names no item falls through and may still be the command or its
    // operation.
    if (end < line.size() && line[end] == '(') {
        const std::string item = SelectWord("DIALOG CREATE", word);
        if (!item.empty()) return item + "(";
    }
    const LineWord lineWord = FindLineWord(line);
    // The start is compared so that the command's name, met again later in the line, is not taken
    // for the command.
    if (lineWord.kind == LineWord::Kind::Command && lineWord.start == start) {
        const KeywordEntry* command = FindCommand(word, scratch);
        return command ? std::string(command->keyword) : "";
    }
    const LineContext context = ContextAt(line, start);
    // The word is put through the same table before comparing, because the operation is held in
    // the table's spelling and not as the script writes it.
    if (!context.operation.empty() && SelectWord(context.command, word) == context.operation)
        return context.command + " " + context.operation;
    return {};
}

std::string Documentation(const ReferenceEntry& entry) {
    return "```\n" + std::string(entry.signature) + "\n```\n\n" + std::string(entry.text);
}

// Where each parameter of a signature stands in it: inside the parentheses of a call or an
// item, else behind the command word, separated by commas (semicolons in an item).
std::vector<std::pair<std::size_t, std::size_t>> ParameterPlaces(std::string_view signature) {
    // Each pair is a start and the end behind it. "@SUBSTR(text, start, end)" gives 8 to 12, 14 to
    // 19 and 21 to 24.
    std::vector<std::pair<std::size_t, std::size_t>> places;
    std::size_t start = signature.find('(');
    std::size_t end = signature.size();
    if (start != std::string_view::npos) {
        end = signature.rfind(')');
        // Without a closing parenthesis behind the opening one, the parameters run to the end of
        // the signature.
        if (end == std::string_view::npos || end < start) end = signature.size();
        ++start;
    } else {
        start = signature.find(' ');
        // A command word alone has no parameters.
        if (start == std::string_view::npos) return places;
    }
    std::size_t piece = start;
    // Runs one step past the last character so that the last piece, which no separator follows, is
    // closed as well; the test i < end keeps that step from reading a character.
    for (std::size_t i = start; i <= end; ++i) {
        if (i < end && signature[i] != ',' && signature[i] != ';') continue;
        std::size_t a = piece;
        std::size_t b = i;
        // Blanks and the brackets around a piece are left out of the place; a piece with nothing
        // else in it gives no parameter.
        while (a < b && (signature[a] == ' ' || signature[a] == '['))
            ++a;
        while (b > a && (signature[b - 1] == ' ' || signature[b - 1] == ']'))
            --b;
        if (b > a) places.emplace_back(a, b);
        piece = i + 1;
    }
    return places;
}

// What the dialog says of a control named at a place: its item type, where it is defined,
// and the event texts it raises.
std::string ControlText(const TextDocument& document, std::size_t line, std::size_t byte) {
    // The outline is built anew from all the lines at each call, so it fits the document as it
    // stands now.
    const DialogOutline dialog(document.Lines());
    const Control* control = dialog.Find(dialog.ControlAt(line, byte));
    if (control == nullptr) return {};
    // Lines are counted from 0 inside and shown from 1.
    std::string text = "`" + std::string(control->type) + "` control **" + control->name +
                       "**, made at line " + std::to_string(control->place.line + 1);
    if (!control->events.empty()) {
        text += "; its events:";
        for (const std::string_view kind : control->events)
            text += " `" + UpperKey(control->name) + std::string(kind) + "`";
    }
    return text;
}

}  // namespace

json Hover(const TextDocument& document, const json& params) {
    std::size_t byte = 0;
    const std::string_view line = LineAt(document, params, byte);
    // Goes back to the start of the word and then forward to its end, so a cursor right behind the
    // last letter still finds the word.
    std::size_t start = std::min(byte, line.size());
    while (start > 0 && WordCharacter(line[start - 1]))
        --start;
    std::size_t end = start;
    while (end < line.size() && WordCharacter(line[end]))
        ++end;
    // No letter or digit on either side of the place.
    if (start >= end) return nullptr;
    const std::size_t lineIndex = params.at("position").at("line").get<std::size_t>();
    const ReferenceEntry* entry = FindReference(KeyOfWord(line, start, end));
    // The reference comes first; a control is looked for when the word has no entry there.
    const std::string text =
        entry != nullptr ? Documentation(*entry) : ControlText(document, lineIndex, start);
    if (text.empty()) return nullptr;
    // The range lets the client mark the word; its bytes are turned back into the characters that
    // the protocol counts.
    return {{"contents", {{"kind", "markdown"}, {"value", text}}},
            {"range",
             {{"start", {{"line", lineIndex}, {"character", CharacterOfByte(line, start)}}},
              {"end", {{"line", lineIndex}, {"character", CharacterOfByte(line, end)}}}}}};
}

json SignatureHelp(const TextDocument& document, const json& params) {
    std::size_t byte = 0;
    const std::string_view line = LineAt(document, params, byte);
    const LineContext context = ContextAt(line, byte);
    const ReferenceEntry* entry = nullptr;
    std::size_t active = 0;
    // The innermost call or item decides alone: if it has no entry, the command around it is not
    // shown in its place.
    if (!context.inside.empty()) {
        entry = FindReference(context.inside);
        active = context.parameter;
    } else if (!context.command.empty()) {
        if (!context.operation.empty())
            entry = FindReference(context.command + " " + context.operation);
        // An operation without an entry of its own falls back on the entry of the command.
        if (entry == nullptr) entry = FindReference(context.command);
        active = context.argument;
    }
    if (entry == nullptr) return nullptr;
    json parameters = json::array();
    for (const auto& [from, to] : ParameterPlaces(entry->signature))
        parameters.push_back({{"label", {from, to}}});
    // Surplus arguments stay on the last parameter: with three parameters, argument 5 gives 2. The
    // empty case is kept out because size() - 1 would wrap around to a huge number.
    if (!parameters.empty()) active = std::min(active, parameters.size() - 1);
    return {{"signatures",
             {{{"label", entry->signature},
               {"documentation", {{"kind", "markdown"}, {"value", std::string(entry->text)}}},
               {"parameters", std::move(parameters)}}}},
            {"activeSignature", 0},
            {"activeParameter", active}};
}

}  // namespace corvane::cvls
