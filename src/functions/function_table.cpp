/*
 * Finds the code that runs a script function from the function's name. The entries are split by
 * first letter into eight arrays, and kGroups pairs each array with a packed string that spells
 * its names. FindFunction upper-cases the first character, lets GroupFor pick the pair and leaves
 * the search within it to SelectKeyword, passing scratch on as working space. FunctionGroups hands
 * out the same eight pairs as a whole. A position in an array is only right for the packed string
 * beside it, so the two have to be edited together.
 */
#include "functions/function_table.h"

#include <array>

#include "dialog/dialog_commands.h"
#include "functions/arithmetic.h"
#include "functions/info_functions.h"
#include "functions/string_functions.h"
#include "functions/user_interaction.h"
#include "lists/list_commands.h"
#include "system/dde.h"
#include "system/system_commands.h"
#include "system/window_control.h"

namespace corvane {
namespace {

// The number before a name is its one-based position in the group's packed string, and neighbours
// may share letters: ASC is at 1 and CHR at 3, since the C that ends ASC also begins CHR. The
// number after the function counts its arguments, such as 3 for SUBSTR; CLICK and SUM give none. A
// name inserted in a packed string shifts the position of each name behind it.
constexpr std::array kUpToC{
    KeywordEntry{1, "ASC", FunctionAsc, 1},        KeywordEntry{3, "CHR", FunctionChr, 1},
    KeywordEntry{6, "ASK", FunctionAsk, 1},        KeywordEntry{9, "CLICK", FunctionClick},
    KeywordEntry{14, "COUNT", FunctionCount, 1},   KeywordEntry{19, "CR", FunctionCr, 1},
    KeywordEntry{21, "CURDIR", FunctionCurDir, 1}, KeywordEntry{27, "ALT", FunctionAlt, 1},
    KeywordEntry{30, "CTRL", FunctionCtrl, 1},
};

constexpr std::array kD{
    KeywordEntry{1, "DIV", FunctionDiv, 2},
    KeywordEntry{4, "DDEITEM", FunctionDdeitem, 1},
    KeywordEntry{11, "DIFF", FunctionDiff, 2},
    KeywordEntry{15, "DLGTEXT", FunctionDlgtext, 1},
    KeywordEntry{22, "DATETIME", FunctionDateTime, 2},
    KeywordEntry{30, "DIRDLG", FunctionDirdlg, 1},
};

// FILE at 6 lends its E to ENV at 9, so these two must stay neighbours. The letters FILE occur
// again at 56, where FILEDLG starts; the shorter name stands first.
constexpr std::array kEToG{
    KeywordEntry{1, "EQUAL", FunctionEqual, 2},    KeywordEntry{6, "FILE", FunctionFile, 2},
    KeywordEntry{9, "ENV", FunctionEnv, 1},        KeywordEntry{12, "EVENT", FunctionEvent, 1},
    KeywordEntry{17, "EXT", FunctionExt, 1},       KeywordEntry{20, "GREATER", FunctionGreater, 2},
    KeywordEntry{27, "FADD", FunctionFadd, 2},     KeywordEntry{31, "FSUB", FunctionFsub, 2},
    KeywordEntry{35, "FMUL", FunctionFmul, 2},     KeywordEntry{39, "FDIV", FunctionFdiv, 2},
    KeywordEntry{43, "FLN", FunctionFln, 1},       KeywordEntry{46, "FEXP", FunctionFexp, 1},
    KeywordEntry{50, "FORMAT", FunctionFormat, 2}, KeywordEntry{56, "FILEDLG", FunctionFiledlg, 2},
    KeywordEntry{63, "ESC", FunctionEsc, 1},
};

constexpr std::array kHToM{
    KeywordEntry{1, "INIREAD", FunctionIniRead, 3},
    KeywordEntry{8, "INPUT", FunctionInput, 2},
    KeywordEntry{13, "ITEM", FunctionItem, 1},
    KeywordEntry{16, "MATCH", FunctionMatch, 2},
    KeywordEntry{21, "LEN", FunctionLen, 1},
    KeywordEntry{24, "MCI", FunctionMci, 1},
    KeywordEntry{26, "INDEX", FunctionIndex, 1},
    KeywordEntry{31, "KEY", FunctionKey, 1},
    KeywordEntry{34, "HEX", FunctionHex, 2},
    KeywordEntry{37, "MOUSEPOS", FunctionMousePos, 1},
    KeywordEntry{45, "MSGBOX", FunctionMsgbox, 3},
};

// NOT and NULL run the same function, because both ask whether the argument is empty.
constexpr std::array kNToO{
    KeywordEntry{1, "OK", FunctionOk, 1},     KeywordEntry{3, "NAME", FunctionName, 1},
    KeywordEntry{7, "NEXT", FunctionNext, 1}, KeywordEntry{11, "NOT", FunctionNot, 1},
    KeywordEntry{14, "NULL", FunctionNot, 1}, KeywordEntry{18, "NUMERIC", FunctionNumeric, 1},
};

constexpr std::array kPToR{
    KeywordEntry{1, "PRED", FunctionPred, 1},
    KeywordEntry{5, "POS", FunctionPos, 2},
    KeywordEntry{8, "PROD", FunctionProd, 2},
    KeywordEntry{12, "QUERY", FunctionQuery, 1},
    KeywordEntry{17, "REGREAD", FunctionRegRead, 4},
    KeywordEntry{24, "RETCODE", FunctionRetcode, 1},
    KeywordEntry{31, "PATH", FunctionPath, 1},
};

constexpr std::array kSToT{
    KeywordEntry{1, "SUM", FunctionSum},
    KeywordEntry{4, "SUCC", FunctionSucc, 1},
    KeywordEntry{8, "SUBSTR", FunctionSubstr, 3},
    KeywordEntry{14, "SYSINFO", FunctionSysInfo, 1},
    KeywordEntry{21, "SHIFT", FunctionShift, 1},
    KeywordEntry{25, "TAB", FunctionTab, 1},
    KeywordEntry{28, "SHORTNAME", FunctionShortName, 1},
    KeywordEntry{37, "TRIM", FunctionTrim, 1},
};

// An overlap can be longer than one letter: WINACTIVE covers 38 to 46, and its closing VE opens
// VERINFO at 45.
constexpr std::array kAboveT{
    KeywordEntry{1, "ZERO", FunctionZero, 1},
    KeywordEntry{5, "UPPER", FunctionUpper, 1},
    KeywordEntry{10, "WINDIR", FunctionWinDir, 1},
    KeywordEntry{16, "WINEXISTS", FunctionWinexists, 2},
    KeywordEntry{25, "WINPOS", FunctionWinpos, 2},
    KeywordEntry{31, "VOLINFO", FunctionVolInfo, 2},
    KeywordEntry{38, "WINACTIVE", FunctionWinactive, 1},
    KeywordEntry{45, "VERINFO", FunctionVerInfo, 2},
    KeywordEntry{52, "WINTEXT", FunctionWintext, 1},
    KeywordEntry{59, "WINCLASS", FunctionWinclass, 1},
    KeywordEntry{67, "WINATPOINT", FunctionWinatpoint, 2},
};

// The order must match the indexes that GroupFor returns; swapping two rows would send names to
// the wrong string.
const std::array<KeywordGroup, 8> kGroups{{
    {"ASCHRASKCLICKCOUNTCRCURDIRALTCTRL", kUpToC},
    {"DIVDDEITEMDIFFDLGTEXTDATETIMEDIRDLG", kD},
    {"EQUALFILENVEVENTEXTGREATERFADDFSUBFMULFDIVFLNFEXPFORMATFILEDLGESC", kEToG},
    {"INIREADINPUTITEMATCHLENMCINDEXKEYHEXMOUSEPOSMSGBOX", kHToM},
    {"OKNAMENEXTNOTNULLNUMERIC", kNToO},
    {"PREDPOSPRODQUERYREGREADRETCODEPATH", kPToR},
    {"SUMSUCCSUBSTRSYSINFOSHIFTABSHORTNAMETRIM", kSToT},
    {"ZEROUPPERWINDIRWINEXISTSWINPOSVOLINFOWINACTIVERINFOWINTEXTWINCLASSWINATPOINT", kAboveT},
}};

// The comparison is made on unsigned codes, so a character above 127 goes to the last group
// instead of counting as negative and landing in the first. Digits and other characters below A go
// to the first.
const KeywordGroup& GroupFor(char first) {
    const auto c = static_cast<unsigned char>(first);
    if (c <= 'C') return kGroups[0];
    if (c == 'D') return kGroups[1];
    if (c <= 'G') return kGroups[2];
    if (c <= 'M') return kGroups[3];
    if (c <= 'O') return kGroups[4];
    if (c <= 'R') return kGroups[5];
    if (c <= 'T') return kGroups[6];
    return kGroups[7];
}

}  // namespace

// The name must not be empty, since its first character is read unchecked.
const KeywordEntry* FindFunction(std::string_view name, std::string& scratch) {
    return SelectKeyword(GroupFor(UpperCase(name.front())), name, scratch);
}

// The span refers to kGroups itself, which lives as long as the program.
std::span<const KeywordGroup> FunctionGroups() {
    return kGroups;
}

}  // namespace corvane
