#include "base/file_filter.h"

namespace corvane {

std::vector<FileType> FileTypesOf(std::string_view filter) {
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= filter.size();) {
        const std::size_t bar = std::min(filter.find('|', start), filter.size());
        parts.emplace_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<FileType> types;
    for (std::size_t at = 0; at < parts.size(); at += 2) {
        const std::string& description = parts[at];
        if (at + 1 < parts.size()) {
            types.push_back({description, parts[at + 1]});
        } else if (!description.empty()) {
            types.push_back({description, description});
        }
    }
    return types;
}

}  // namespace corvane
