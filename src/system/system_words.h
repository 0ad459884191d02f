#pragma once
// The words of the system commands: their operation words, the registry's root words and
// the priority words of the launching commands and OPTION PRIORITY.
#include "interp/word_table.h"

namespace corvane {

inline constexpr WordTable kFileOperations{"FILE",
                                           WordRole::Operation,
                                           "COPYRENAMEDELETESETDATESETATTR",
                                           {"COPY", "RENAME", "DELETE", "SETDATE", "SETATTR"}};

inline constexpr WordTable kDirectoryOperations{
    "DIRECTORY", WordRole::Operation, "CREATECHANGEDELETE", {"CREATE", "CHANGE", "DELETE"}};

inline constexpr WordTable kIniFileOperations{
    "INIFILE", WordRole::Operation, "OPENWRITE", {"OPEN", "WRITE"}};

inline constexpr WordTable kRegistryOperations{
    "REGISTRY", WordRole::Operation, "WRITEDELETE", {"WRITE", "DELETE"}};

// Understood by REGISTRY, REGREAD and LIST REGKEYS and REGVALS.
inline constexpr WordTable kRegistryRoots{"REGISTRY",
                                          WordRole::Argument,
                                          "ROOTCURUSERSLOCALSTATS",
                                          {"ROOT", "CURUSER", "USERS", "LOCAL", "STATS"}};

inline constexpr WordTable kWindowOperations{
    "WINDOW",
    WordRole::Operation,
    "ACTIVATEMAXIMIZEICONIZENORMALPOSITIONTOPCLOSENDHIDESETTEXTRCLICK",
    {"ACTIVATE", "MAXIMIZE", "ICONIZE", "NORMAL", "POSITION", "ONTOP", "CLOSE", "SEND", "HIDE",
     "SETTEXT", "RCLICK", "CLICK"}};

inline constexpr WordTable kDdeOperations{
    "DDE", WordRole::Operation, "LINKPOKEXECUTERMINATE", {"LINK", "POKE", "EXECUTE", "TERMINATE"}};

inline constexpr WordTable kClipboardOperations{
    "CLIPBOARD", WordRole::Operation, "CLEARAPPENDSET", {"CLEAR", "APPEND", "SET"}};

inline constexpr WordTable kRunOptions{
    "OPTION",
    WordRole::Operation,
    "FILENAMESLEEPTIMEFIELDSEPREGBUFPRIORITYSKDELAY",
    {"FILENAME", "SLEEPTIME", "FIELDSEP", "REGBUF", "PRIORITY", "SKDELAY"}};

// The priority words of RUN, RUNH, RUNM, RUNZ, SHELL and OPTION PRIORITY.
inline constexpr WordTable kPriorityWords{
    "RUN", WordRole::Argument, "HIGHREALTIMEIDLE", {"HIGH", "REALTIME", "IDLE"}};

}  // namespace corvane
