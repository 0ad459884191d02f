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

constexpr std::array kUpToC{
    KeywordEntry{1, "ASC", FunctionAsc},    KeywordEntry{3, "CHR", FunctionChr},
    KeywordEntry{6, "ASK", FunctionAsk},        KeywordEntry{9, "CLICK", FunctionClick},
    KeywordEntry{14, "COUNT", FunctionCount},     KeywordEntry{19, "CR", FunctionCr},
    KeywordEntry{21, "CURDIR", FunctionCurDir},    KeywordEntry{27, "ALT", FunctionAlt},
    KeywordEntry{30, "CTRL", FunctionCtrl},
};

constexpr std::array kD{
    KeywordEntry{1, "DIV", FunctionDiv},    KeywordEntry{4, "DDEITEM", FunctionDdeitem},
    KeywordEntry{11, "DIFF", FunctionDiff}, KeywordEntry{15, "DLGTEXT", FunctionDlgtext},
    KeywordEntry{22, "DATETIME", FunctionDateTime},  KeywordEntry{30, "DIRDLG", FunctionDirdlg},
};

constexpr std::array kEToG{
    KeywordEntry{1, "EQUAL", FunctionEqual},
    KeywordEntry{6, "FILE", FunctionFile},
    KeywordEntry{9, "ENV", FunctionEnv},
    KeywordEntry{12, "EVENT", FunctionEvent},
    KeywordEntry{17, "EXT", FunctionExt},
    KeywordEntry{20, "GREATER", FunctionGreater},
    KeywordEntry{27, "FADD", FunctionFadd},
    KeywordEntry{31, "FSUB", FunctionFsub},
    KeywordEntry{35, "FMUL", FunctionFmul},
    KeywordEntry{39, "FDIV", FunctionFdiv},
    KeywordEntry{43, "FLN", FunctionFln},
    KeywordEntry{46, "FEXP", FunctionFexp},
    KeywordEntry{50, "FORMAT", FunctionFormat},
    KeywordEntry{56, "FILEDLG", FunctionFiledlg},
    KeywordEntry{63, "ESC", FunctionEsc},
};

constexpr std::array kHToM{
    KeywordEntry{1, "INIREAD", FunctionIniRead},  KeywordEntry{8, "INPUT", FunctionInput},
    KeywordEntry{13, "ITEM", FunctionItem},    KeywordEntry{16, "MATCH", FunctionMatch},
    KeywordEntry{21, "LEN", FunctionLen}, KeywordEntry{24, "MCI", FunctionMci},
    KeywordEntry{26, "INDEX", FunctionIndex},   KeywordEntry{31, "KEY", FunctionKey},
    KeywordEntry{34, "HEX", FunctionHex}, KeywordEntry{37, "MOUSEPOS", FunctionMousePos},
    KeywordEntry{45, "MSGBOX", FunctionMsgbox},
};

constexpr std::array kNToO{
    KeywordEntry{1, "OK", FunctionOk},     KeywordEntry{3, "NAME", FunctionName},
    KeywordEntry{7, "NEXT", FunctionNext},      KeywordEntry{11, "NOT", FunctionNot},
    KeywordEntry{14, "NULL", FunctionNot}, KeywordEntry{18, "NUMERIC", FunctionNumeric},
};

constexpr std::array kPToR{
    KeywordEntry{1, "PRED", FunctionPred}, KeywordEntry{5, "POS", FunctionPos},
    KeywordEntry{8, "PROD", FunctionProd}, KeywordEntry{12, "QUERY", FunctionQuery},
    KeywordEntry{17, "REGREAD", FunctionRegRead},  KeywordEntry{24, "RETCODE", FunctionRetcode},
    KeywordEntry{31, "PATH", FunctionPath},
};

constexpr std::array kSToT{
    KeywordEntry{1, "SUM", FunctionSum},       KeywordEntry{4, "SUCC", FunctionSucc},
    KeywordEntry{8, "SUBSTR", FunctionSubstr}, KeywordEntry{14, "SYSINFO", FunctionSysInfo},
    KeywordEntry{21, "SHIFT", FunctionShift},  KeywordEntry{25, "TAB", FunctionTab},
    KeywordEntry{28, "SHORTNAME", FunctionShortName},    KeywordEntry{37, "TRIM", FunctionTrim},
};

constexpr std::array kAboveT{
    KeywordEntry{1, "ZERO", FunctionZero},   KeywordEntry{5, "UPPER", FunctionUpper},
    KeywordEntry{10, "WINDIR", FunctionWinDir},     KeywordEntry{16, "WINEXISTS", FunctionWinexists},
    KeywordEntry{25, "WINPOS", FunctionWinpos},     KeywordEntry{31, "VOLINFO", FunctionVolInfo},
    KeywordEntry{38, "WINACTIVE", FunctionWinactive},  KeywordEntry{45, "VERINFO", FunctionVerInfo},
    KeywordEntry{52, "WINTEXT", FunctionWintext},    KeywordEntry{59, "WINCLASS", FunctionWinclass},
    KeywordEntry{67, "WINATPOINT", FunctionWinatpoint},
};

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

const KeywordEntry* FindFunction(std::string_view name, std::string& scratch) {
    return SelectKeyword(GroupFor(UpperCase(name.front())), name, scratch);
}

std::span<const KeywordGroup> FunctionGroups() {
    return kGroups;
}

}  // namespace corvane
