#pragma once
// The check of DIALOG CREATE: its title and numbers, and every item whose text is known,
// by the item tables of the dialog and each control type's description of its parameters.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "check/findings.h"
#include "check/line_scan.h"

namespace corvane::check {

// Checks a DIALOG CREATE statement whose scanner stands behind the word CREATE, with the
// continuation lines its "-" marks take. Returns the index of the last line it took.
std::size_t CheckDialogCreate(std::span<const std::string> lines, std::size_t line,
                              LineScanner& scanner, bool externalLibrary,
                              std::vector<Finding>& findings);

}  // namespace corvane::check
