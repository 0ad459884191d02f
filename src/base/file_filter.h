#pragma once
// A file chooser's filter in the Windows form: descriptions and patterns, one after the
// other, separated by "|" ("Text|*.txt|All|*.*"); several patterns of one type separated
// by ";". Both desktop choosers show its file types from here.
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct FileType {
    std::string description;  // shown as written, blanks included
    std::string patterns;     // ";"-separated
};

// The file types of the filter, in order. A last description without patterns ("x*.txt")
// is a pattern that describes itself: the chooser shows it and finds its names.
std::vector<FileType> FileTypesOf(std::string_view filter);

}  // namespace corvane
