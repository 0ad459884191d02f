#pragma once
// The words of the system commands: their operation words, the registry's root words and
// the priority words of the launching commands and OPTION PRIORITY.
#include "base/word_table.h"

namespace corvane {

constexpr WordTable kFileOperations{"FILE",
                                    WordRole::Operation,
                                    "COPYRENAMEDELETESETDATESETATTR",
                                    {"COPY", "RENAME", "DELETE", "SETDATE", "SETATTR"}};

constexpr WordTable kDirectoryOperations{
    "DIRECTORY", WordRole::Operation, "CREATECHANGEDELETE", {"CREATE", "CHANGE", "DELETE"}};

constexpr WordTable kIniFileOperations{
    "INIFILE", WordRole::Operation, "OPENWRITE", {"OPEN", "WRITE"}};

constexpr WordTable kRegistryOperations{
    "REGISTRY", WordRole::Operation, "WRITEDELETE", {"WRITE", "DELETE"}};

constexpr WordTable kWindowOperations{
    "WINDOW",
    WordRole::Operation,
    "ACTIVATEMAXIMIZEICONIZENORMALPOSITIONTOPCLOSENDHIDESETTEXTRCLICK",
    {"ACTIVATE", "MAXIMIZE", "ICONIZE", "NORMAL", "POSITION", "ONTOP", "CLOSE", "SEND", "HIDE",
     "SETTEXT", "RCLICK", "CLICK"}};

constexpr WordTable kDdeOperations{
    "DDE", WordRole::Operation, "LINKPOKEXECUTERMINATE", {"LINK", "POKE", "EXECUTE", "TERMINATE"}};

constexpr WordTable kClipboardOperations{
    "CLIPBOARD", WordRole::Operation, "CLEARAPPENDSET", {"CLEAR", "APPEND", "SET"}};

constexpr WordTable kRunOptions{
    "OPTION",
    WordRole::Operation,
    "FILENAMESLEEPTIMEFIELDSEPREGBUFPRIORITYSKDELAY",
    {"FILENAME", "SLEEPTIME", "FIELDSEP", "REGBUF", "PRIORITY", "SKDELAY"}};

// The priority words of RUN, RUNH, RUNM, RUNZ, SHELL and OPTION PRIORITY.
constexpr WordTable kPriorityWords{
    "RUN", WordRole::Argument, "HIGHREALTIMEIDLE", {"HIGH", "REALTIME", "IDLE"}};

}  // namespace corvane
