/*
 * Turns the diagnostics sent with a code action request into quick fixes, recognising each case by
 * the wording of its message. A suggested name replaces the text in the diagnostic's range; the
 * other fixes append a line to the document, indented like the reported line if it closes a block.
 * A diagnostic yields at most one action, and one with an unknown message yields none. The wording
 * tested here must therefore stay in step with the messages the checker writes.
 */
#include "code_actions.h"

#include <string>
#include <string_view>

namespace corvane::cvls {
namespace {

using nlohmann::json;

constexpr std::string_view kQuickFix = "quickfix";

// The text of a diagnostic's range in its line.
std::string RangeText(const TextDocument& document, const json& range) {
    // A range that lies behind the document or spans several lines gives an empty text, for which
    // CodeActions offers no change.
    const std::size_t line = range.at("start").at("line").get<std::size_t>();
    if (line >= document.Lines().size() || range.at("end").at("line").get<std::size_t>() != line)
        return {};
    const std::string& text = document.Lines()[line];
    // The range counts characters while the line is held in bytes, so both ends are converted
    // before the text is cut out.
    const std::size_t from =
        ByteOfCharacter(text, range.at("start").at("character").get<std::size_t>());
    const std::size_t to =
        ByteOfCharacter(text, range.at("end").at("character").get<std::size_t>());
    return to > from ? text.substr(from, to - from) : std::string();
}

// The name a message suggests: `did you mean NAME?` or `did you mean ":NAME" at line N?`.
std::string Suggested(std::string_view message) {
    constexpr std::string_view kLead = "did you mean ";
    const std::size_t at = message.find(kLead);
    if (at == std::string_view::npos) return {};
    std::string_view rest = message.substr(at + kLead.size());
    if (rest.starts_with("\":")) {
        const std::size_t close = rest.find('"', 2);
        return close == std::string_view::npos ? "" : std::string(rest.substr(2, close - 2));
    }
    // The plain form ends at the question mark. Without one the result is empty, which the caller
    // takes as no suggestion.
    const std::size_t end = rest.find('?');
    return end == std::string_view::npos ? "" : std::string(rest.substr(0, end));
}

// Builds a workspace edit with one change, filed under the URI of the requested document. The
// explicit json::array keeps the single change a list; plain braces would turn its pairs into an
// object.
json Edit(const json& params, json range, const std::string& text) {
    return {{"changes",
             {{params.at("textDocument").at("uri").get<std::string>(),
               json::array({{{"range", std::move(range)}, {"newText", text}}})}}}};
}

// The diagnostic is passed back unchanged so that the editor can tell which finding the action
// resolves.
json Action(const std::string& title, const json& diagnostic, json edit) {
    return {{"title", title},
            {"kind", kQuickFix},
            {"diagnostics", json::array({diagnostic})},
            {"isPreferred", true},
            {"edit", std::move(edit)}};
}

// A line added behind the last one.
json Appended(const TextDocument& document, const json& params, const std::string& line) {
    // The document must have at least one line, or this subtraction wraps around.
    const std::size_t last = document.Lines().size() - 1;
    const std::string& text = document.Lines()[last];
    const json end = {{"line", last}, {"character", CharacterOfByte(text, text.size())}};
    // An empty last line is filled directly, giving "END\n"; behind a line with text a break comes
    // first, giving "\nEND\n". Start and end are the same position, so nothing is replaced.
    return Edit(params, {{"start", end}, {"end", end}}, (text.empty() ? "" : "\n") + line + "\n");
}

// The blanks a line is indented with.
std::string Indent(const TextDocument& document, const json& range) {
    const std::size_t line = range.at("start").at("line").get<std::size_t>();
    if (line >= document.Lines().size()) return {};
    const std::string& text = document.Lines()[line];
    // Only blanks count, so a tab ends the indent. For a line of nothing but blanks the search
    // gives npos and the whole line is returned.
    return text.substr(0, text.find_first_not_of(' '));
}

}  // namespace

json CodeActions(const TextDocument& document, const json& params) {
    json actions = json::array();
    for (const json& diagnostic : params.at("context").value("diagnostics", json::array())) {
        const std::string message = diagnostic.value("message", "");
        const json& range = diagnostic.at("range");
        // Suggestions are tested first; the fixed messages below are compared only when no name
        // was found.
        if (const std::string name = Suggested(message); !name.empty()) {
            const std::string written = RangeText(document, range);
            if (written.empty()) continue;
            // An @ in front of the replaced word is kept: @LNE with the suggestion LEN becomes
            // @LEN.
            const std::string replacement = written.front() == '@' ? "@" + name : name;
            actions.push_back(
                Action("Change to " + replacement, diagnostic, Edit(params, range, replacement)));
        } else if (message.starts_with("this IF has no END") ||
                   message.starts_with("this ELSE has no END")) {
            actions.push_back(Action("Add END at the end of the script", diagnostic,
                                     Appended(document, params, Indent(document, range) + "END")));
        } else if (message.starts_with("this REPEAT has no UNTIL")) {
            // UNTIL is added with a blank behind it and no condition, which is left for the user
            // to type.
            actions.push_back(
                Action("Add UNTIL at the end of the script", diagnostic,
                       Appended(document, params, Indent(document, range) + "UNTIL ")));
        } else if (message.starts_with("there is no label \":")) {
            // The tested beginning is 20 characters long and its colon stands at index 19. The
            // label is cut from there up to the closing quote, so it keeps the colon and can be
            // appended as a label line.
            const std::size_t close = message.find('"', 20);
            if (close == std::string::npos) continue;
            const std::string label = message.substr(19, close - 19);
            actions.push_back(Action("Create the label " + label + " at the end of the script",
                                     diagnostic, Appended(document, params, label)));
        }
    }
    return actions;
}

}  // namespace corvane::cvls
