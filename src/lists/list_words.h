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

constexpr OperationArguments kListOperationArguments[] = {
    // An empty index is read as 0: a SEEK without one goes to the first item.
    {"SEEK", 0, 1},     {"ASSIGN", 1, 1},  {"LOADFILE", 1, 1}, {"SAVEFILE", 1, 1},
    {"FILELIST", 1, 1}, {"REGKEYS", 2, 2}, {"REGVALS", 2, 2}};

}  // namespace corvane
