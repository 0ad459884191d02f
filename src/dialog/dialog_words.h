#pragma once
// The words of the dialog: DIALOG's operations, the item types of DIALOG CREATE, WAIT's
// word, the window styles of DLGTYPE and the words of a BITMAP item.
#include "base/word_table.h"

namespace corvane {

constexpr WordTable kDialogOperations{
    "DIALOG",
    WordRole::Operation,
    "TITLESETFOCUSCLEARCLEARSELCLOSECURSORHIDENABLEDISABLESHOWCREATEPOPUP",
    {"TITLE", "SET", "FOCUS", "CLEAR", "CLEARSEL", "CLOSE", "CURSOR", "HIDE", "ENABLE", "DISABLE",
     "SHOW", "CREATE", "POPUP"}};

constexpr WordTable kItemTypes{
    "DIALOG CREATE",
    WordRole::ItemType,
    "STYLEBUTTONEDITEXTDLGTYPECHECKPROGRESSTATUSLISTBITMAPOPUPRADIOCOMBOTASKICON",
    {"STYLE", "BUTTON", "EDIT", "TEXT", "DLGTYPE", "CHECK", "PROGRESS", "STATUS", "LIST", "BITMAP",
     "POPUP", "RADIO", "COMBO", "TASKICON"}};

constexpr OperationArguments kDialogOperationArguments[] = {
    {"TITLE", 1, 1},  {"SET", 1, 1},     {"CLEAR", 1, 1}, {"CLEARSEL", 1, 1}, {"FOCUS", 1, 1},
    {"ENABLE", 1, 1}, {"DISABLE", 1, 1}, {"HIDE", 1, 1},  {"SHOW", 1, 1}};

// WAIT EVENT waits for an event without a time limit.
constexpr WordTable kWaitWords{"WAIT", WordRole::Argument, "EVENT", {"EVENT"}};

constexpr WordTable kWindowStyles{"DLGTYPE",
                                  WordRole::ItemWord,
                                  "DRAGDROP;NOSYS;NOMIN;ONTOP;SAVEPOS;SMALLCAP;",
                                  {"DRAGDROP", "NOSYS", "NOMIN", "ONTOP", "SAVEPOS", "SMALLCAP"}};

constexpr WordTable kPictureWords{"BITMAP",
                                  WordRole::ItemWord,
                                  "CLICK;HAND;CROSS;STRETCH;",
                                  {"CLICK", "HAND", "CROSS", "STRETCH"}};

// The texts of the events: a control's name followed by its kind, a popup menu caption
// followed by MENU, or a word of its own.
namespace event_text {
constexpr std::string_view kButton = "BUTTON";
constexpr std::string_view kClick = "CLICK";
constexpr std::string_view kExit = "EXIT";
constexpr std::string_view kMenu = "MENU";
constexpr std::string_view kIcon = "ICON";
constexpr std::string_view kClose = "CLOSE";
constexpr std::string_view kDragDrop = "DRAGDROP";
constexpr std::string_view kTimer = "TIMER";
}  // namespace event_text

}  // namespace corvane
