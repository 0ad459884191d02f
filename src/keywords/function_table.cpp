#include "keywords/function_table.h"

#include <array>

#include "dialog/dialog_commands.h"
#include "functions/arithmetic.h"
#include "functions/info_functions.h"
#include "functions/string_functions.h"
#include "functions/user_interaction.h"
#include "lists/list_commands.h"
#include "system/dde.h"
#include "system/launching.h"
#include "system/system_commands.h"
#include "system/window_control.h"

namespace corvane {
namespace {

constexpr KeywordGroupTable kUpToC{"ASCHRASKCLICKCOUNTCRCURDIRALTCTRL",
                                   'C',
                                   {
                                       KeywordEntry{"ASC", FunctionAsc, 1, 1},
                                       KeywordEntry{"CHR", FunctionChr, 1},
                                       KeywordEntry{"ASK", FunctionAsk, 1, 1},
                                       KeywordEntry{"CLICK", FunctionClick},
                                       KeywordEntry{"COUNT", FunctionCount, 1, 1},
                                       KeywordEntry{"CR", FunctionCr, 1},
                                       KeywordEntry{"CURDIR", FunctionCurdir, 1},
                                       KeywordEntry{"ALT", FunctionAlt, 1},
                                       KeywordEntry{"CTRL", FunctionCtrl, 1},
                                   }};

constexpr KeywordGroupTable kD{"DIVDDEITEMDIFFDLGTEXTDATETIMEDIRDLG",
                               'D',
                               {
                                   KeywordEntry{"DIV", FunctionDiv, 2, 2},
                                   KeywordEntry{"DDEITEM", FunctionDdeitem, 1},
                                   KeywordEntry{"DIFF", FunctionDiff, 2},
                                   KeywordEntry{"DLGTEXT", FunctionDlgtext, 1},
                                   KeywordEntry{"DATETIME", FunctionDatetime, 2},
                                   KeywordEntry{"DIRDLG", FunctionDirdlg, 1},
                               }};

constexpr KeywordGroupTable kEToG{
    "EQUALFILENVEVENTEXTGREATERFADDFSUBFMULFDIVFLNFEXPFORMATFILEDLGESC",
    'G',
    {
        KeywordEntry{"EQUAL", FunctionEqual, 2, 0, nullptr, TestEqual},
        KeywordEntry{"FILE", FunctionFile, 2},
        KeywordEntry{"ENV", FunctionEnv, 1},
        KeywordEntry{"EVENT", FunctionEvent, 1},
        KeywordEntry{"EXT", FunctionExt, 1},
        KeywordEntry{"GREATER", FunctionGreater, 2, 2, nullptr, TestGreater},
        KeywordEntry{"FADD", FunctionFadd, 2, 2},
        KeywordEntry{"FSUB", FunctionFsub, 2, 2},
        KeywordEntry{"FMUL", FunctionFmul, 2, 2},
        KeywordEntry{"FDIV", FunctionFdiv, 2, 2},
        KeywordEntry{"FLN", FunctionFln, 1, 1},
        KeywordEntry{"FEXP", FunctionFexp, 1, 1},
        KeywordEntry{"FORMAT", FunctionFormat, 2, 1},
        KeywordEntry{"FILEDLG", FunctionFiledlg, 2},
        KeywordEntry{"ESC", FunctionEsc, 1},
    }};

constexpr KeywordGroupTable kHToM{"INIREADINPUTITEMATCHLENMCINDEXKEYHEXMOUSEPOSMSGBOX",
                                  'M',
                                  {
                                      KeywordEntry{"INIREAD", FunctionIniread, 3, 2},
                                      KeywordEntry{"INPUT", FunctionInput, 2, 1},
                                      KeywordEntry{"ITEM", FunctionItem, 1, 1},
                                      KeywordEntry{"MATCH", FunctionMatch, 2, 1},
                                      KeywordEntry{"LEN", FunctionLen, 1},
                                      KeywordEntry{"MCI", FunctionMci, 1, 1},
                                      KeywordEntry{"INDEX", FunctionIndex, 1, 1},
                                      KeywordEntry{"KEY", FunctionKey, 1},
                                      KeywordEntry{"HEX", FunctionHex, 2},
                                      KeywordEntry{"MOUSEPOS", FunctionMousepos, 1},
                                      KeywordEntry{"MSGBOX", FunctionMsgbox, 3, 1},
                                  }};

constexpr KeywordGroupTable kNToO{"OKNAMENEXTNOTNULLNUMERIC",
                                  'O',
                                  {
                                      KeywordEntry{"OK", FunctionOk, 1},
                                      KeywordEntry{"NAME", FunctionName, 1},
                                      KeywordEntry{"NEXT", FunctionNext, 1, 1},
                                      KeywordEntry{"NOT", FunctionNot, 1},
                                      KeywordEntry{"NULL", FunctionNot, 1},
                                      KeywordEntry{"NUMERIC", FunctionNumeric, 1},
                                  }};

constexpr KeywordGroupTable kPToR{"PREDPOSPRODQUERYREGREADRETCODEPATH",
                                  'R',
                                  {
                                      KeywordEntry{"PRED", FunctionPred, 1},
                                      KeywordEntry{"POS", FunctionPos, 2},
                                      KeywordEntry{"PROD", FunctionProd, 2},
                                      KeywordEntry{"QUERY", FunctionQuery, 1, 1},
                                      KeywordEntry{"REGREAD", FunctionRegread, 4, 1},
                                      KeywordEntry{"RETCODE", FunctionRetcode, 1},
                                      KeywordEntry{"PATH", FunctionPath, 1},
                                  }};

constexpr KeywordGroupTable kSToT{"SUMSUCCSUBSTRSYSINFOSHIFTABSHORTNAMETRIM",
                                  'T',
                                  {
                                      KeywordEntry{"SUM", FunctionSum},
                                      KeywordEntry{"SUCC", FunctionSucc, 1, 0, CountUpInPlace},
                                      KeywordEntry{"SUBSTR", FunctionSubstr, 3},
                                      KeywordEntry{"SYSINFO", FunctionSysinfo, 1, 1},
                                      KeywordEntry{"SHIFT", FunctionShift, 1},
                                      KeywordEntry{"TAB", FunctionTab, 1},
                                      KeywordEntry{"SHORTNAME", FunctionShortname, 1},
                                      KeywordEntry{"TRIM", FunctionTrim, 1},
                                  }};

constexpr KeywordGroupTable kAboveT{
    "ZEROUPPERWINDIRWINEXISTSWINPOSVOLINFOWINACTIVERINFOWINTEXTWINCLASSWINATPOINT",
    'Z',
    {
        KeywordEntry{"ZERO", FunctionZero, 1},
        KeywordEntry{"UPPER", FunctionUpper, 1},
        KeywordEntry{"WINDIR", FunctionWindir, 1},
        KeywordEntry{"WINEXISTS", FunctionWinexists, 2},
        KeywordEntry{"WINPOS", FunctionWinpos, 2},
        KeywordEntry{"VOLINFO", FunctionVolinfo, 2},
        KeywordEntry{"WINACTIVE", FunctionWinactive, 1},
        KeywordEntry{"VERINFO", FunctionVerinfo, 2, 1},
        KeywordEntry{"WINTEXT", FunctionWintext, 1},
        KeywordEntry{"WINCLASS", FunctionWinclass, 1},
        KeywordEntry{"WINATPOINT", FunctionWinatpoint, 2},
    }};

// The bounds rise in this order: C, D, G, M, O, R, T, Z. A new group has to go where its bound
// keeps them rising, and the array's size has to grow with it.
constexpr std::array<KeywordGroup, 8> kGroups{
    kUpToC.Group(), kD.Group(),    kEToG.Group(), kHToM.Group(),
    kNToO.Group(),  kPToR.Group(), kSToT.Group(), kAboveT.Group(),
};
// Checks the eight groups while compiling; a table edit that breaks the check stops the build.
static_assert(KeywordsInTheirGroups(kGroups));

}  // namespace

const KeywordEntry* FindFunction(std::string_view name, std::string& scratch) {
    return FindKeyword(kGroups, name, scratch);
}

// A view of the static table, not a copy: callers may keep it for the whole run.
std::span<const KeywordGroup> FunctionGroups() {
    return kGroups;
}

}  // namespace corvane
