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

constexpr OperationArguments kFileOperationArguments[] = {
    {"COPY", 2, 2}, {"RENAME", 2, 2}, {"DELETE", 1, 1}, {"SETDATE", 1, 1}, {"SETATTR", 1, 1}};
constexpr OperationArguments kDirectoryOperationArguments[] = {
    {"CREATE", 1, 1}, {"CHANGE", 1, 1}, {"DELETE", 1, 1}};
constexpr OperationArguments kIniFileOperationArguments[] = {{"OPEN", 1, 1}, {"WRITE", 2, 2}};
constexpr OperationArguments kRegistryOperationArguments[] = {{"WRITE", 2, 2}, {"DELETE", 2, 2}};
constexpr OperationArguments kWindowOperationArguments[] = {
    {"ACTIVATE", 1, 1}, {"MAXIMIZE", 1, 1}, {"ICONIZE", 1, 1}, {"NORMAL", 1, 1},
    {"POSITION", 1, 1}, {"ONTOP", 1, 1},    {"CLOSE", 1, 1},   {"SEND", 2, 2},
    {"HIDE", 1, 1},     {"SETTEXT", 1, 1},  {"RCLICK", 3, 3},  {"CLICK", 3, 3}};
constexpr OperationArguments kDdeOperationArguments[] = {
    {"LINK", 2, 2}, {"POKE", 2, 2}, {"EXECUTE", 1, 1}};
constexpr OperationArguments kRunOptionArguments[] = {{"FILENAME", 1, 1}, {"SLEEPTIME", 1, 1},
                                                      {"FIELDSEP", 1, 1}, {"REGBUF", 1, 1},
                                                      {"PRIORITY", 1, 1}, {"SKDELAY", 1, 1}};

// The priority words of RUN, RUNH, RUNM, RUNZ, SHELL and OPTION PRIORITY.
constexpr WordTable kPriorityWords{
    "RUN", WordRole::Argument, "HIGHREALTIMEIDLE", {"HIGH", "REALTIME", "IDLE"}};

}  // namespace corvane
