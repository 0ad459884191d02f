/*
 * Holds the packed string of the SYSINFO words, which info_system.cpp binds to one function per
 * word.
 */
#pragma once
// The keywords of SYSINFO.
#include "base/word_table.h"

namespace corvane {

constexpr WordTable kSystemInfoWords{
    "@SYSINFO",
    WordRole::Argument,
    "WINVERSCREENWIDTHSCREENHEIGHTWIN32PIXPERINFREEMEMCVVER",
    {"WINVER", "SCREENWIDTH", "SCREENHEIGHT", "WIN32", "PIXPERIN", "FREEMEM", "CVVER"}};

}  // namespace corvane
