/*
 * Maps a command word to its handler through constexpr tables, so no set-up call is needed and
 * nothing changes at run time. Each table joins a packed string, in which neighbouring words may
 * share letters, with one entry for each word and the last first letter of its range. kGroups puts
 * the tables in the order of those letters, and FindCommand passes them to FindKeyword. A new
 * command needs its word in the packed string and an entry in the table for its first letter.
 */
#include "keywords/command_table.h"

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

// The words up to C. No letters are shared here: BEEP begins at position 0, CLIPBOARD at 4 and
// BREAK at 13, and the entries follow that order, as they do in the tables below.
constexpr KeywordGroupTable kBelowD{"BEEPCLIPBOARDBREAK",
                                    'C',
                                    {
                                        KeywordEntry{"BEEP", CommandBeep, 0},
                                        KeywordEntry{"CLIPBOARD", CommandClipboard},
                                        KeywordEntry{"BREAK", CommandNothing, 0},
                                    }};

// Words overlap where one ends as the next begins: in "ELSENDDEXIT" ELSE gives its last E to END,
// END its D to DDE, and DDE its E to EXIT. Changing one of these words in the string can therefore
// damage its neighbours.
constexpr KeywordGroupTable kDToE{"DIALOGELSENDDEXITDIRECTORYEXITWINEXTERNAL",
                                  'E',
                                  {
                                      KeywordEntry{"DIALOG", CommandDialog},
                                      KeywordEntry{"ELSE", CommandElse, 0},
                                      KeywordEntry{"END", CommandNothing, 0},
                                      KeywordEntry{"DDE", CommandDde},
                                      KeywordEntry{"EXIT", CommandExit, 0},
                                      KeywordEntry{"DIRECTORY", CommandDirectory},
                                      KeywordEntry{"EXITWIN", CommandExitwin, 1},
                                      KeywordEntry{"EXTERNAL", CommandExternal, 2},
                                  }};

// FILE has no text of its own: it is the tail of INIFILE, which begins at 15, so FILE begins at
// 18.
constexpr KeywordGroupTable kFToM{"GOSUBGOTOIFINFOINIFILELIST",
                                  'M',
                                  {
                                      KeywordEntry{"GOSUB", CommandGosub, 1},
                                      KeywordEntry{"GOTO", CommandGoto, 1},
                                      KeywordEntry{"IF", CommandIf, 1},
                                      KeywordEntry{"INFO", CommandInfo, 1},
                                      KeywordEntry{"INIFILE", CommandInifile},
                                      KeywordEntry{"FILE", CommandFile},
                                      KeywordEntry{"LIST", CommandList},
                                  }};

// RUN is written out once before RUNH, RUNM and RUNZ, although each of them contains it, so its
// first occurrence is at its own entry's place.
constexpr KeywordGroupTable kNToR{"REGISTRYREMREPEATRUNRUNHRUNMRUNZPLAYOPTIONPARSE",
                                  'R',
                                  {
                                      KeywordEntry{"REGISTRY", CommandRegistry},
                                      KeywordEntry{"REM", CommandNothing, 0},
                                      KeywordEntry{"REPEAT", CommandRepeat, 0},
                                      KeywordEntry{"RUN", CommandRun},
                                      KeywordEntry{"RUNH", CommandRunh},
                                      KeywordEntry{"RUNM", CommandRunm},
                                      KeywordEntry{"RUNZ", CommandRunz},
                                      KeywordEntry{"PLAY", CommandPlay, 2},
                                      KeywordEntry{"OPTION", CommandOption},
                                      KeywordEntry{"PARSE", CommandParse, 2},
                                  }};

// SHIFT and TITLE share a T, WINDOW and WARN a W. The bound Z takes in every letter above R.
constexpr KeywordGroupTable kSAndAbove{"SHIFTITLEUNTILWAITWINDOWARNSHELLSTOPWINHELP",
                                       'Z',
                                       {
                                           KeywordEntry{"SHIFT", CommandShift, 0},
                                           KeywordEntry{"TITLE", CommandTitle, 1},
                                           KeywordEntry{"UNTIL", CommandUntil, 1},
                                           KeywordEntry{"WAIT", CommandWait},
                                           KeywordEntry{"WINDOW", CommandWindow},
                                           KeywordEntry{"WARN", CommandWarn, 1},
                                           KeywordEntry{"SHELL", CommandShell},
                                           KeywordEntry{"STOP", CommandStop, 0},
                                           KeywordEntry{"WINHELP", CommandWinhelp, 2},
                                       }};

// The bounds rise from group to group: C, E, M, R, Z. A range begins just behind the bound before
// it, so PARSE, above M and not above R, belongs to the fourth.
constexpr std::array<KeywordGroup, 5> kGroups{
    kBelowD.Group(), kDToE.Group(), kFToM.Group(), kNToR.Group(), kSAndAbove.Group(),
};
// Evaluated while compiling, so tables that fail this check never reach a running program.
static_assert(KeywordsInTheirGroups(kGroups));

}  // namespace

const KeywordEntry* FindCommand(std::string_view word, std::string& scratch) {
    return FindKeyword(kGroups, word, scratch);
}

// The span refers to a constant with static storage and stays valid for the whole run.
std::span<const KeywordGroup> CommandGroups() {
    return kGroups;
}

}  // namespace corvane
