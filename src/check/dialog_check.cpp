/*
 * Reads a DIALOG CREATE statement argument by argument, without running it, and appends what it
 * finds to the caller's list. The title and four numbers come first; then each item whose text is
 * constant goes to an ItemCheck, which splits off the type word and reads the parameters in the
 * order its type sets. A DialogDraft shared by the items gathers the names and styles made so far,
 * so an item is judged against those before it and the order of items matters. An item whose text
 * is not constant is not checked itself, but marks the draft incomplete, which silences the
 * findings that depend on knowing every name or style.
 */
#include "check/dialog_check.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "base/conversions.h"
#include "base/text.h"
#include "check/nearest_word.h"
#include "dialog/control_types.h"
#include "dialog/dialog_form.h"
#include "dialog/dialog_words.h"
#include "dialog/item_params.h"
#include "dialog/item_types.h"
#include "dialog/styles.h"
#include "interp/run_trace.h"

namespace corvane::check {
namespace {

// What STYLE items read: a name, a font, a size at least this large, flags and two colours.
constexpr std::int32_t kSmallestFontSize = 7;
constexpr std::string_view kDefaultBackground = "BACKGRND";
constexpr std::string_view kDefaultForeground = "FOREGRND";

// Whether a word (in any case) selects one of a table's words: it first occurs in the packed
// string where one of them begins.
bool SelectsWord(const WordList& table, std::string_view word) {
    // The position is 1-based, and 0 for an absent or empty word. A part of a word passes if it
    // first occurs where a word begins: with RED and BLUE packed as "REDBLUE", "bl" is found at 4,
    // where BLUE begins, and is accepted, while "edb" is found at 2, where none begins, and is
    // refused.
    const int position = FirstPositionIgnoringCase(table.packed, word);
    return position != 0 &&
           std::any_of(table.words.begin(), table.words.end(), [&](std::string_view entry) {
               return FirstPosition(table.packed, entry) == position;
           });
}

// Built on the first call and kept. The list holds views, so the keywords must stay alive as long
// as the program uses it.
const std::vector<std::string_view>& ItemTypeNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const ItemType& type : ItemTypes())
            all.push_back(type.keyword);
        return all;
    }();
    return names;
}

// The names and styles the dialog's items have made so far, kept in a form of the dialog
// itself so that they are found again exactly as the runtime finds them.
class DialogDraft {
public:
    // The form's own component names are entered first, so an item that reuses one of them is
    // reported as a duplicate.
    DialogDraft() : form_({pendingEvent_, droppedFiles_, trace_}) {
        for (const std::string_view name : kFormComponentNames)
            AddName(name);
    }

    bool HasName(std::string_view name) const { return form_.FindComponent(name) >= 0; }
    void AddName(std::string_view name) { form_.Components.emplace_back().spec.name = name; }
    bool HasStyle(std::string_view name) const { return form_.FindStyle(name) != nullptr; }
    // Stores the name as it comes; Style has upper-cased and shortened it before.
    void AddStyle(std::string name) {
        StyleRecord& style = form_.StyleTable.emplace_back();
        style.name = std::move(name);
    }

    // After an item whose text is known only when the script runs, the names and styles
    // that it may have made are unknown.
    void MarkIncomplete() { complete_ = false; }
    bool Complete() const { return complete_; }

private:
    // The form is built from the next three members, so they must stay declared above it: members
    // are initialised in the order of their declaration.
    std::string pendingEvent_;
    std::optional<std::vector<std::string>> droppedFiles_;
    RunTrace trace_;  // off
    DialogForm form_;
    // Once false it stays so for the rest of the statement, continuation lines included. Names and
    // styles are still recorded, but duplicates and unknown styles are no longer reported.
    bool complete_ = true;
};

// Serves a single item: its findings all point to the item's first byte, and subject_ starts empty
// for the next one because a new object is made.
class ItemCheck {
public:
    ItemCheck(DialogDraft& draft, std::vector<Finding>& findings, std::size_t line,
              std::size_t byte)
        : draft_(draft), findings_(findings), line_(line), byte_(byte) {}

    void Run(std::string_view item);

private:
    void Style(ItemParams& params);
    void WindowStyles(ItemParams& params);
    void Control(ItemParams& params, const ItemType& type);
    void Name(std::string name, ParamKind kind);
    void StyleOrWords(ItemParams& params, const ItemParam& param,
                      std::span<const ControlWord> words);
    bool IsStyleOrWord(std::string_view param, std::span<const ControlWord> words) const;
    void Report(Severity severity, std::string message);

    DialogDraft& draft_;
    std::vector<Finding>& findings_;
    std::size_t line_;
    std::size_t byte_;
    std::string subject_;  // the item as messages name it: its type, and its name once read
};

void ItemCheck::Run(std::string_view item) {
    const auto [word, paramText] = SplitItem(item);
    const ItemType* type = FindItemType(word);
    // Without a type there is no telling how the parameters are to be read, so the check of this
    // item ends here.
    if (type == nullptr) {
        std::string message = Quoted(word) + " selects no dialog item type";
        const std::string_view nearest = NearestWord(word, ItemTypeNames());
        if (!nearest.empty()) message += "; did you mean " + std::string(nearest) + "?";
        Report(Severity::Error, message);
        return;
    }
    subject_ = type->keyword;
    ItemParams params(paramText);
    switch (type->kind) {
        case ItemKind::Style:
            return Style(params);
        case ItemKind::WindowStyles:
            return WindowStyles(params);
        // The parameters of this kind are not examined.
        case ItemKind::PopupMenu:
            return;
        case ItemKind::Control:
            return Control(params, *type);
    }
}

void ItemCheck::Style(ItemParams& params) {
    // Each round takes six parameters: name, font, size, flags and two colours. Those that are not
    // checked must still be read, or the next round would take one of them for a name. An empty
    // name ends the loop.
    for (;;) {
        std::string name = params.NextParam();
        UpperCase(name);
        if (name.empty()) return;
        // Shortened before the lookup, so two names that differ only behind this length count as
        // the same style.
        name.resize(std::min(name.size(), kStyleNameLength));
        subject_ = "STYLE " + Quoted(name);
        if (draft_.Complete() && draft_.HasStyle(name))
            Report(Severity::Error, "a style named " + Quoted(name) + " exists already");
        params.NextParam();  // the font
        const std::string size = params.NextParam();
        const std::int32_t points = ToInt(size);
        // The test for no number comes first, so that such a text gets the warning and not the
        // error about small sizes. An empty size passes, "7" passes, and "6" is an error.
        if (!size.empty() && points == kInvalidNumber) {
            Report(Severity::Warning, "the size " + Quoted(size) + " is not a number; 8 is used");
        } else if (!size.empty() && points < kSmallestFontSize) {
            Report(Severity::Error, "the size " + size + " is below 7");
        }
        params.NextParam();  // the flags
        for (const std::string_view fallback : {kDefaultBackground, kDefaultForeground}) {
            const std::string colour = params.NextParamOr(fallback);
            if (!ColourByName(colour)) Report(Severity::Error, Quoted(colour) + " is no colour");
        }
        // Recorded even after findings, so that later items using this style are not reported as
        // well.
        draft_.AddStyle(std::move(name));
    }
}

void ItemCheck::WindowStyles(ItemParams& params) {
    // The body runs before the test, so an item without any words still reads one empty word and
    // is reported. The continue below goes on to the loop's condition.
    do {
        const std::string word = params.NextParam();
        if (SelectsWord(kWindowStyles.List(), word)) continue;
        Report(Severity::Error, word.empty() ? "an empty word selects no window style"
                                             : Quoted(word) + " selects no window style");
    } while (!params.Empty());
}

void ItemCheck::Control(ItemParams& params, const ItemType& type) {
    const ControlType& control = TypeOf(type.control);
    // Set when a word list has been read, since that consumes the parameters to their end and
    // leaves no surplus to warn about.
    bool readsAll = false;
    for (const ItemParam& param : control.params) {
        switch (param.kind) {
            case ParamKind::Name:
            case ParamKind::StatusName:
                Name(params.NextParam(), param.kind);
                break;
            case ParamKind::Number: {
                const std::string number = params.NextParam();
                if (!number.empty() && ToInt(number) == kInvalidNumber) {
                    Report(Severity::Warning, "the " + std::string(param.name) + " " +
                                                  Quoted(number) +
                                                  " is not a number; the default is used");
                }
                break;
            }
            case ParamKind::Text:
                params.NextParam();
                break;
            case ParamKind::Style:
            case ParamKind::Words:
            case ParamKind::PictureWords:
                StyleOrWords(params, param, control.words);
                readsAll = param.kind != ParamKind::Style;
                break;
        }
    }
    if (!readsAll && !params.Empty()) {
        Report(Severity::Warning, "reads " + std::to_string(control.params.size()) +
                                      " parameters; the rest is ignored");
    }
}

// A status name may be left out and is upper-cased before it is compared and stored; another name
// must be given and keeps its case.
void ItemCheck::Name(std::string name, ParamKind kind) {
    const bool status = kind == ParamKind::StatusName;
    if (status) UpperCase(name);
    if (status && name.empty()) return;
    if (!IsIdentifier(name)) {
        Report(Severity::Error,
               name.empty() ? "needs a control name"
                            : Quoted(name) +
                                  " is no control name (a letter or \"_\" first, then letters, "
                                  "digits and \"_\")");
        return;
    }
    // Extended before the test for duplicates, so that finding and later ones of the item carry
    // the name.
    subject_ += " " + name;
    if (draft_.Complete() && draft_.HasName(name)) {
        Report(Severity::Error, "the dialog has a component named " + Quoted(name) + " already");
        return;
    }
    draft_.AddName(name);
}

void ItemCheck::StyleOrWords(ItemParams& params, const ItemParam& param,
                             std::span<const ControlWord> words) {
    // A style parameter takes exactly one word; the other kinds read on until the parameters run
    // out, skipping empty words.
    const bool one = param.kind == ParamKind::Style;
    do {
        const std::string word = params.NextParam();
        if (word.empty()) continue;
        // Picture words come from a fixed table, so they are judged even when the draft is
        // incomplete.
        const bool known = param.kind == ParamKind::PictureWords
                               ? SelectsWord(kPictureWords.List(), word)
                               : IsStyleOrWord(word, words);
        if (known) continue;
        std::string what = words.empty() ? "no style of this dialog"
                                         : "neither a style of this dialog nor one of its words";
        if (param.kind == ParamKind::PictureWords) what = "none of its words";
        // A style that an item of unknown text may have made cannot be ruled out.
        if (param.kind == ParamKind::PictureWords || draft_.Complete())
            Report(Severity::Error, Quoted(word) + " is " + what);
    } while (!one && !params.Empty());
}

// Words must match in full here, apart from case, whereas SelectsWord also accepts parts of them.
bool ItemCheck::IsStyleOrWord(std::string_view param, std::span<const ControlWord> words) const {
    if (draft_.HasStyle(param)) return true;
    return std::any_of(words.begin(), words.end(), [&](const ControlWord& word) {
        return EqualsIgnoringCase(param, word.first);
    });
}

void ItemCheck::Report(Severity severity, std::string message) {
    findings_.push_back(
        {line_, byte_, severity, subject_.empty() ? message : subject_ + ": " + message});
}

}  // namespace

std::size_t CheckDialogCreate(std::span<const std::string> lines, std::size_t line,
                              LineScanner& scanner, bool externalLibrary,
                              std::vector<Finding>& findings) {
    const ScannedArgument title = scanner.NextArg();
    if (title.constant && title.text.empty())
        findings.push_back({line, title.start, Severity::Error, "DIALOG CREATE needs a title"});
    for (const char* number : {"top", "left", "width", "height"}) {
        const ScannedArgument argument = scanner.NextArg();
        if (argument.constant && !argument.text.empty() && ToInt(argument.text) == kInvalidNumber) {
            findings.push_back({line, argument.start, Severity::Warning,
                                "DIALOG CREATE: the " + std::string(number) + " " +
                                    Quoted(argument.text) + " is not a number; -1 is used"});
        }
    }
    DialogDraft draft;
    // Holds the scanner of the latest continuation line. The caller's scanner is not advanced any
    // further once the first "-" has been followed.
    std::optional<LineScanner> continued;
    LineScanner* current = &scanner;
    for (;;) {
        const ScannedArgument item = current->NextArg();
        // The end of the line also reads as an empty constant argument. MoreFollow tells them
        // apart: in "a,,b" a comma follows the empty one, so b is reported as lost.
        if (item.constant && item.text.empty()) {
            if (current->MoreFollow()) {
                findings.push_back({line, item.start, Severity::Warning,
                                    "an empty argument ends the items of DIALOG CREATE: those "
                                    "behind it are never made"});
            }
            return line;
        }
        // Text that is not constant arrives empty, so this test must precede the look at the first
        // character.
        if (!item.constant) {
            draft.MarkIncomplete();
        } else if (item.text.front() == '-') {
            // The rest of the line is passed over; the items go on at the next line's start.
            if (line + 1 >= lines.size()) return line;
            ++line;
            // The new scanner gets the advanced index, so its findings name the continuation line.
            continued.emplace(lines[line], 0, line, externalLibrary, findings);
            current = &*continued;
        } else {
            ItemCheck(draft, findings, line, item.start).Run(item.text);
        }
    }
}

}  // namespace corvane::check
