#pragma once
// The words of the system commands: their operation words, the registry's root words and
// the priority words of the launching commands and OPTION PRIORITY.
#include "interp/word_table.h"

namespace corvane {

inline constexpr WordTable kFileOperations{
    "FILE", "COPYRENAMEDELETESETDATESETATTR", {"COPY", "RENAME", "DELETE", "SETDATE", "SETATTR"}};

inline constexpr WordTable kDirectoryOperations{
    "DIRECTORY", "CREATECHANGEDELETE", {"CREATE", "CHANGE", "DELETE"}};

inline constexpr WordTable kIniFileOperations{"INIFILE", "OPENWRITE", {"OPEN", "WRITE"}};

inline constexpr WordTable kRegistryOperations{"REGISTRY", "WRITEDELETE", {"WRITE", "DELETE"}};

// Understood by REGISTRY, REGREAD and LIST REGKEYS and REGVALS.
inline constexpr WordTable kRegistryRoots{
    "REGISTRY", "ROOTCURUSERSLOCALSTATS", {"ROOT", "CURUSER", "USERS", "LOCAL", "STATS"}};

inline constexpr WordTable kWindowOperations{
    "WINDOW",
    "ACTIVATEMAXIMIZEICONIZENORMALPOSITIONTOPCLOSENDHIDESETTEXTRCLICK",
    {"ACTIVATE", "MAXIMIZE", "ICONIZE", "NORMAL", "POSITION", "ONTOP", "CLOSE", "SEND", "HIDE",
     "SETTEXT", "RCLICK", "CLICK"}};

inline constexpr WordTable kDdeOperations{
    "DDE", "LINKPOKEXECUTERMINATE", {"LINK", "POKE", "EXECUTE", "TERMINATE"}};

inline constexpr WordTable kClipboardOperations{
    "CLIPBOARD", "CLEARAPPENDSET", {"CLEAR", "APPEND", "SET"}};

inline constexpr WordTable kRunOptions{
    "OPTION",
    "FILENAMESLEEPTIMEFIELDSEPREGBUFPRIORITYSKDELAY",
    {"FILENAME", "SLEEPTIME", "FIELDSEP", "REGBUF", "PRIORITY", "SKDELAY"}};

// The priority words of RUN, RUNH, RUNM, RUNZ, SHELL and OPTION PRIORITY.
inline constexpr WordTable kPriorityWords{"RUN", "HIGHREALTIMEIDLE", {"HIGH", "REALTIME", "IDLE"}};

}  // namespace corvane
