/*
 * Holds the LIST operation words for both the matching of a word and the table of handlers.
 */
#pragma once
// The operation words of LIST.
#include "base/word_table.h"

namespace corvane {

// Neighbours share letters in the packed string: CLOSEEK holds CLOSE and SEEK.
constexpr WordTable kListOperations{
    "LIST",
    WordRole::Operation,
    "CREATECLOSEEKASSIGNLOADFILELISTDROPFILESAVEFILEPUTADDELETECLEAREGKEYSREGVALSINSERTCOPYPASTE"
    "LOADTEXT",
    {"CREATE", "CLOSE", "SEEK", "ASSIGN", "LOADFILE", "FILELIST", "DROPFILES", "SAVEFILE", "PUT",
     "ADD", "DELETE", "CLEAR", "REGKEYS", "REGVALS", "INSERT", "COPY", "PASTE", "LOADTEXT"}};

}  // namespace corvane
