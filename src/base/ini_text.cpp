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
std::string UpToNul(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
}

std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

struct Entry {
    std::string key;
    std::optional<std::string> value;  // nothing for a line without "="
};

struct Section {
    std::string name;
    bool header;  // false for the lines before the first header
    std::vector<Entry> entries;
};

std::vector<Section> ParseSections(std::string_view text) {
    std::vector<Section> sections{{"", false, {}}};
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty()) continue;
        const std::size_t close = line.front() == '[' ? line.rfind(']') : std::string_view::npos;
        if (close != std::string_view::npos) {
            sections.push_back({UpToNul(Trim(line.substr(1, close - 1))), true, {}});
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            sections.back().entries.push_back({UpToNul(line), std::nullopt});
        } else {
            sections.back().entries.push_back({UpToNul(TrimEnd(line.substr(0, equals))),
                                               UpToNul(TrimStart(line.substr(equals + 1)))});
        }
    }
    return sections;
}

std::string WriteSections(const std::vector<Section>& sections) {
    std::string text;
    for (const Section& section : sections) {
        if (section.header) {
            text += "[" + section.name + "]";
            text += kLineEnd;
        }
        for (const Entry& entry : section.entries) {
            text += entry.key;
            if (entry.value) text += "=" + *entry.value;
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
    return FindFirst(sections, Wanted(section),
                     [](const Section& s) -> const std::string& { return s.name; });
}

Entry* FindEntry(Section& section, std::string_view key) {
    return FindFirst(section.entries, Wanted(key),
                     [](const Entry& e) -> const std::string& { return e.key; });
}

}  // namespace

std::optional<std::string> FindIniValue(std::string_view file, std::string_view section,
                                        std::string_view key) {
    const DecodedIniFile decoded = DecodeIniFile(file);
    std::vector<Section> sections = ParseSections(decoded.text);
    Section* found = FindSection(sections, ToIniText(decoded.encoding, section));
    const Entry* entry =
        found != nullptr ? FindEntry(*found, ToIniText(decoded.encoding, key)) : nullptr;
    if (entry == nullptr || !entry->value) return std::nullopt;
    return FromIniText(decoded.encoding, Unquoted(*entry->value));
}

std::string ReadIniValue(const std::optional<std::string>& file, std::string_view section,
                         std::string_view key, std::string_view fallback) {
    std::optional<std::string> value;
    if (file) value = FindIniValue(*file, section, key);
    if (!value) {
        const std::string given = UpToNul(fallback);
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
    std::vector<Section> sections = ParseSections(decoded.text);
    const std::string newValue = UpToNul(TrimStart(inFile(value)));
    Section* target = FindSection(sections, inFile(section));
    if (target == nullptr) {
        sections.push_back({UpToNul(TrimStart(inFile(section))), true, {}});
        target = &sections.back();
    }
    if (Entry* entry = FindEntry(*target, inFile(key))) {
        if (entry->value == newValue) return std::string(file);
        entry->value = newValue;
    } else {
        target->entries.push_back({UpToNul(TrimStart(inFile(key))), newValue});
    }
    return EncodeIniFile(decoded.encoding, WriteSections(sections));
}

}  // namespace corvane
