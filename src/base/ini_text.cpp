#include "base/ini_text.h"

#include <vector>

#include "base/ini_encoding.h"
#include "base/text.h"

namespace corvane {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The blanks of the format: the C blanks, and Ctrl-Z, the end-of-file mark of old editors.
bool IsIniBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\x1A';
}

std::string_view TrimStart(std::string_view text) {
    while (!text.empty() && IsIniBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty() && IsIniBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

// A NUL ends a name or a value, as it ends the C strings of the profile services.
std::string_view UpToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

// The size test keeps a lone quote from serving as both ends. Only one pair goes: ""a"" becomes
// "a" with its inner quotes.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The names and values view the file's text, or the texts that a write brings.
struct Entry {
    std::string_view key;
    std::optional<std::string_view> value;  // nothing for a line without "="
};

struct Section {
    std::string_view name;
    bool header;  // false for the lines before the first header
    std::vector<Entry> entries;
};

// The lines of a text, trimmed, without the blank ones: line ends are found by one pass over
// the characters, not by a search for either end character at every place.
class IniLines {
public:
    explicit IniLines(std::string_view text) : text_(text) {}

    // The next line that is not blank; false behind the last.
    bool Next(std::string_view& line) {
        while (pos_ <= text_.size()) {
            const char* const begin = text_.data() + pos_;
            const char* const end = text_.data() + text_.size();
            const char* stop = begin;
            while (stop != end && *stop != '\r' && *stop != '\n')
                ++stop;
            pos_ += static_cast<std::size_t>(stop - begin) + 1;
            line = Trim(std::string_view(begin, static_cast<std::size_t>(stop - begin)));
            if (!line.empty()) return true;
        }
        return false;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// A header line's name, or nothing for an entry line.
std::optional<std::string_view> HeaderName(std::string_view line) {
    const std::size_t close = line.front() == '[' ? line.rfind(']') : std::string_view::npos;
    if (close == std::string_view::npos) return std::nullopt;
    return UpToNul(Trim(line.substr(1, close - 1)));
}

Entry ReadEntry(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {UpToNul(line), std::nullopt};
    return {UpToNul(TrimEnd(line.substr(0, equals))), UpToNul(TrimStart(line.substr(equals + 1)))};
}

std::vector<Section> ParseSections(std::string_view text) {
    std::vector<Section> sections{{"", false, {}}};
    IniLines lines(text);
    std::string_view line;
    while (lines.Next(line)) {
        if (const auto name = HeaderName(line)) {
            sections.push_back({*name, true, {}});
        } else {
            sections.back().entries.push_back(ReadEntry(line));
        }
    }
    return sections;
}

// The value of the first entry of a key in the first section of a name, read line by line
// without keeping the file's sections; nothing when there is none or its line has no "=".
std::optional<std::string_view> FindFirstValue(std::string_view text, std::string_view section,
                                               std::string_view key) {
    bool inSection = section.empty();  // the lines before the first header: the unnamed one
    bool sectionSeen = inSection;
    IniLines lines(text);
    std::string_view line;
    while (lines.Next(line)) {
        if (const auto name = HeaderName(line)) {
            if (inSection) return std::nullopt;  // only the first section of the name counts
            inSection = !sectionSeen && EqualsIgnoringCase(*name, section);
            sectionSeen = sectionSeen || inSection;
            continue;
        }
        if (!inSection) continue;
        const Entry entry = ReadEntry(line);
        if (EqualsIgnoringCase(entry.key, key)) return entry.value;
    }
    return std::nullopt;
}

std::string WriteSections(const std::vector<Section>& sections, std::size_t sizeHint) {
    std::string text;
    text.reserve(sizeHint);
    for (const Section& section : sections) {
        if (section.header) {
            text += '[';
            text += section.name;
            text += ']';
            text += kLineEnd;
        }
        for (const Entry& entry : section.entries) {
            text += entry.key;
            if (entry.value) {
                text += '=';
                text += *entry.value;
            }
            text += kLineEnd;
        }
    }
    return text;
}

// What a name given by the caller is looked up as.
std::string Wanted(std::string_view name) {
    return std::string(Trim(UpToNul(name)));
}

template <typename Item, typename Name>
Item* FindFirst(std::vector<Item>& items, std::string_view wanted, Name name) {
    for (Item& item : items) {
        if (EqualsIgnoringCase(name(item), wanted)) return &item;
    }
    return nullptr;
}

Section* FindSection(std::vector<Section>& sections, std::string_view section) {
    return FindFirst(sections, Wanted(section), [](const Section& s) { return s.name; });
}

Entry* FindEntry(Section& section, std::string_view key) {
    return FindFirst(section.entries, Wanted(key), [](const Entry& e) { return e.key; });
}

}  // namespace

std::optional<std::string> FindIniValue(std::string_view file, std::string_view section,
                                        std::string_view key) {
    const DecodedIniFile decoded = DecodeIniFile(file);
    const std::optional<std::string_view> value =
        FindFirstValue(decoded.Text(), Wanted(ToIniText(decoded.encoding, section)),
                       Wanted(ToIniText(decoded.encoding, key)));
    if (!value) return std::nullopt;
    return FromIniText(decoded.encoding, Unquoted(*value));
}

std::string ReadIniValue(const std::optional<std::string>& file, std::string_view section,
                         std::string_view key, std::string_view fallback) {
    std::optional<std::string> value;
    if (file) value = FindIniValue(*file, section, key);
    if (!value) {
        const std::string given(UpToNul(fallback));
        value = std::string(
            Unquoted(std::string_view(given).substr(0, given.find_last_not_of(' ') + 1)));
    }
    if (value->size() > kMaxIniValueLength) value->resize(kMaxIniValueLength);
    return std::move(*value);
}

std::string SetIniValue(std::string_view file, std::string_view section, std::string_view key,
                        std::string_view value) {
    const DecodedIniFile decoded = DecodeIniFile(file);
    const auto inFile = [&](std::string_view text) { return ToIniText(decoded.encoding, text); };
    std::vector<Section> sections = ParseSections(decoded.Text());
    const std::string valueText = inFile(value);
    const std::string sectionText = inFile(section);
    const std::string keyText = inFile(key);
    const std::string_view newValue = UpToNul(TrimStart(valueText));
    Section* target = FindSection(sections, sectionText);
    if (target == nullptr) {
        sections.push_back({UpToNul(TrimStart(sectionText)), true, {}});
        target = &sections.back();
    }
    if (Entry* entry = FindEntry(*target, keyText)) {
        if (entry->value == newValue) return std::string(file);
        entry->value = newValue;
    } else {
        target->entries.push_back({UpToNul(TrimStart(keyText)), newValue});
    }
    const std::size_t sizeHint = decoded.Text().size() + valueText.size() + keyText.size() +
                                 sectionText.size() + 3 * kLineEnd.size() + 3;
    return EncodeIniFile(decoded.encoding, WriteSections(sections, sizeHint));
}

}  // namespace corvane
