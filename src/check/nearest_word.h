#pragma once
// Suggestions for words that select nothing: the nearest of the words that do.
#include <span>
#include <string_view>

namespace corvane::check {

// The candidate closest to the word by edits of single characters (in any case), the
// first of equally close ones; empty when none shares enough with the word to help.
std::string_view NearestWord(std::string_view word, std::span<const std::string_view> candidates);

}  // namespace corvane::check
