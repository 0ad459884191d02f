/*
 * Picks, for a word that matched nothing, the candidate reached by the fewest single-character
 * edits, and withholds it when the two differ too much. NearestWord scores each candidate with
 * EditDistance, which keeps one row of the distance table instead of the whole.
 */
#include "check/nearest_word.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "base/text.h"

namespace corvane::check {
namespace {

// The Levenshtein distance, comparing without case.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Still the previous row's value; it becomes the diagonal of the next column, so it
            // has to be saved before the line below overwrites it.
            const std::size_t above = row[j];
            const bool same = UpperCase(a[i - 1]) == UpperCase(b[j - 1]);
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string_view NearestWord(std::string_view word, std::span<const std::string_view> candidates) {
    std::string_view nearest;
    std::size_t best = 0;
    for (const std::string_view candidate : candidates) {
        const std::size_t distance = EditDistance(word, candidate);
        // Strictly less keeps the first of equals. GOTI against GOTO gives 1, and 2 * 1 <= 4 lets
        // it through below; AB against XY gives 2, and 4 > 2 does not.
        if (nearest.empty() || distance < best) {
            nearest = candidate;
            best = distance;
        }
    }
    // A suggestion that has to change more than half of the word is no help.
    return 2 * best <= std::max(word.size(), nearest.size()) ? nearest : std::string_view{};
}

}  // namespace corvane::check
