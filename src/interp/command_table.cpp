/*
 * Maps a command word to the function that carries it out. The word's first character,
 * upper-cased, picks one of five groups, and SelectKeyword searches that group's packed string and
 * entries. An entry gives the position of its word in the string, counted from 1, so the strings,
 * the entries and the ranges in GroupFor have to change together.
 */
#include "interp/command_table.h"

#include <array>

#include "dialog/dialog_commands.h"
#include "interp/commands.h"
#include "interp/external_library.h"
#include "lists/list_commands.h"
#include "system/dde.h"
#include "system/launching.h"
#include "system/system_commands.h"
#include "system/window_control.h"

namespace corvane {
namespace {

constexpr std::array kBelowD{
    KeywordEntry{1, "BEEP", CommandBeep, 0},
    KeywordEntry{5, "CLIPBOARD", CommandClipboard},
    KeywordEntry{14, "BREAK", CommandNothing, 0},
};

// Neighbouring words share letters in the packed string: the last E of ELSE, at 10, begins END,
// whose D at 12 begins DDE, whose E at 14 begins EXIT. Adding or removing letters shifts the
// position of every word behind them.
constexpr std::array kDToE{
    KeywordEntry{1, "DIALOG", CommandDialog},
    KeywordEntry{7, "ELSE", CommandElse, 0},
    KeywordEntry{10, "END", CommandNothing, 0},
    KeywordEntry{12, "DDE", CommandDde},
    KeywordEntry{14, "EXIT", CommandExit, 0},
    KeywordEntry{18, "DIRECTORY", CommandDirectory},
    KeywordEntry{27, "EXITWIN", CommandExitWin, 1},
    KeywordEntry{34, "EXTERNAL", CommandExternal, 2},
};

// FILE has no letters of its own: it is the tail of INIFILE, which starts at 16, so it lies at 19.
constexpr std::array kFToM{
    KeywordEntry{1, "GOSUB", CommandGosub, 1},   KeywordEntry{6, "GOTO", CommandGoto, 1},
    KeywordEntry{10, "IF", CommandIf, 1},        KeywordEntry{12, "INFO", CommandInfo, 1},
    KeywordEntry{16, "INIFILE", CommandIniFile}, KeywordEntry{19, "FILE", CommandFile},
    KeywordEntry{23, "LIST", CommandList},
};

constexpr std::array kNToR{
    KeywordEntry{1, "REGISTRY", CommandRegistry},  KeywordEntry{9, "REM", CommandNothing, 0},
    KeywordEntry{12, "REPEAT", CommandRepeat, 0},  KeywordEntry{18, "RUN", CommandRun},
    KeywordEntry{21, "RUNH", CommandRunHidden},    KeywordEntry{25, "RUNM", CommandRunMaximized},
    KeywordEntry{29, "RUNZ", CommandRunMinimized}, KeywordEntry{33, "PLAY", CommandPlay, 2},
    KeywordEntry{37, "OPTION", CommandOption},     KeywordEntry{43, "PARSE", CommandParse, 2},
};

constexpr std::array kSAndAbove{
    KeywordEntry{1, "SHIFT", CommandShift, 0},      KeywordEntry{5, "TITLE", CommandTitle, 1},
    KeywordEntry{10, "UNTIL", CommandUntil, 1},     KeywordEntry{15, "WAIT", CommandWait},
    KeywordEntry{19, "WINDOW", CommandWindow},      KeywordEntry{24, "WARN", CommandWarn, 1},
    KeywordEntry{28, "SHELL", CommandShell},        KeywordEntry{33, "STOP", CommandStop, 0},
    KeywordEntry{37, "WINHELP", CommandWinHelp, 2},
};

// The order is fixed by the indices that GroupFor returns.
const std::array<KeywordGroup, 5> kGroups{{
    {"BEEPCLIPBOARDBREAK", kBelowD},
    {"DIALOGELSENDDEXITDIRECTORYEXITWINEXTERNAL", kDToE},
    {"GOSUBGOTOIFINFOINIFILELIST", kFToM},
    {"REGISTRYREMREPEATRUNRUNHRUNMRUNZPLAYOPTIONPARSE", kNToR},
    {"SHIFTITLEUNTILWAITWINDOWARNSHELLSTOPWINHELP", kSAndAbove},
}};

const KeywordGroup& GroupFor(char first) {
    // Where char is signed, a byte above 127 would be negative and fall into the first group; as
    // unsigned it reaches the last.
    const auto c = static_cast<unsigned char>(first);
    if (c < 'D') return kGroups[0];
    if (c <= 'E') return kGroups[1];
    if (c <= 'M') return kGroups[2];
    if (c <= 'R') return kGroups[3];
    return kGroups[4];
}

}  // namespace

// The word must not be empty, since its first character is read unchecked.
const KeywordEntry* FindCommand(std::string_view word, std::string& scratch) {
    // Without the upper-casing, goto would miss its group: a small g lies behind R and would lead
    // to the last one.
    return SelectKeyword(GroupFor(UpperCase(word.front())), word, scratch);
}

// The span views the static table, so it stays valid while the program runs.
std::span<const KeywordGroup> CommandGroups() {
    return kGroups;
}

}  // namespace corvane
