// The parity mode's answers to the input box, the choosers and the popup menu: read from
// their windows, answered through them by the console runtime's rules, and written to the
// transcript as they showed.
#include <windows.h>

#include <commctrl.h>

#include "base/text.h"
#include "platform/scripted/scripted_answers.h"
#include "platform/win32/win32_box_reading.h"
#include "platform/win32/win32_box_watch.h"
#include "platform/win32/win32_parity_dialog.h"

namespace corvane {
namespace {

constexpr UINT kMenuOfWindow = 0x01E1;  // MN_GETHMENU: the menu a popup menu window shows
constexpr int kFileNameField = 0x480;   // edt1, the file box's field for the file name
constexpr int kFileNameCombo = 0x47C;   // cmb13, the field as a combo box
constexpr int kFileTypeList = 0x470;    // cmb1, the list of file types

// Reads by position, not by command id, so entries without an id of their own, such as separators,
// keep their place in the list, with an empty caption. A failed count of -1 gives an empty list.
std::vector<std::string> MenuCaptions(HMENU menu) {
    std::vector<std::string> captions;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        char caption[1024] = {};
        GetMenuStringA(menu, static_cast<UINT>(i), caption, sizeof caption, MF_BYPOSITION);
        captions.emplace_back(caption);
    }
    return captions;
}

// Posted, not sent: an open menu runs its own message loop and takes its keys from the queue.
void PressKey(HWND window, WPARAM key) {
    PostMessageA(window, WM_KEYDOWN, key, 0);
}

// Tries the plain field first, then the combo box. When the control found is not itself an edit
// field, the edit field inside it is returned, since that is the one to read and type into. Null
// when there is none.
HWND FileNameField(HWND box) {
    HWND field = GetDlgItem(box, kFileNameField);
    if (field == nullptr) field = GetDlgItem(box, kFileNameCombo);
    if (field != nullptr && ClassOf(field) != "Edit") field = ChildOfClass(field, "Edit");
    return field;
}

// The descriptions of the file types that the box shows.
std::vector<std::string> FileTypes(HWND box) {
    HWND types = GetDlgItem(box, kFileTypeList);
    std::vector<std::string> descriptions;
    // A box without the list counts as zero types, and an error result of -1 also skips the loop.
    const auto count = types != nullptr ? SendMessageA(types, CB_GETCOUNT, 0, 0) : 0;
    for (LRESULT i = 0; i < count; ++i) {
        char description[1024] = {};
        SendMessageA(types, CB_GETLBTEXT, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(description));
        descriptions.emplace_back(description);
    }
    return descriptions;
}

// The previous choice as the box shows it: the folder it opens in and the name in its field.
std::string ShownFileName(HWND box, HWND field) {
    const std::string name = field != nullptr ? TextOf(field) : std::string();
    // With no name in the field there is no previous choice to show, so the folder alone is not
    // reported.
    if (name.empty()) return name;
    char folder[MAX_PATH] = {};
    if (SendMessageA(box, CDM_GETFOLDERPATH, sizeof folder, reinterpret_cast<LPARAM>(folder)) <= 0)
        return name;
    std::string path = folder;
    // A drive's root already ends in a backslash: "C:\" and "a.txt" give "C:\a.txt", while
    // "C:\docs" needs one added first.
    if (!path.empty() && path.back() != '\\') path += '\\';
    return path + name;
}

}  // namespace

bool Win32ParityDialog::ShowPopupMenu(int menuId) {
    // A value here means that UserChooseMenuItem caused the menu and has already settled the
    // choice; without one, the menu is only listed and closed.
    const std::optional<int> choice = menuChoice_;
    bool shown = false;
    AnswerModalWindow(
        kMenuWindowClass,
        [&](HWND menuWindow) {
            if (choice) {
                // The menu opens with nothing highlighted, so the first item already takes one
                // Down. For index 2 the loop runs for 0, 1 and 2, which is three presses, and
                // Enter then takes the third item.
                for (int i = 0; i <= *choice; ++i)
                    PressKey(menuWindow, VK_DOWN);
                PressKey(menuWindow, VK_RETURN);
                return;
            }
            const auto menu =
                reinterpret_cast<HMENU>(SendMessageA(menuWindow, kMenuOfWindow, 0, 0));
            WritePopupMenuLine(MenuCaptions(menu));
            // The listed menu must be closed again, or the call that opened it would not return.
            PressKey(menuWindow, VK_ESCAPE);
        },
        [&] { shown = Win32Dialog::ShowPopupMenu(menuId); }, application_);
    return shown;
}

std::optional<std::string> Win32ParityDialog::InputBox(const std::string& caption,
                                                       const std::string& prompt,
                                                       const std::string& initial) {
    // The arguments stand in for the shown texts, so the transcript line has values even if the
    // callback has not run.
    std::string shownCaption = caption, shownPrompt = prompt, shownInitial = initial;
    std::optional<std::string> result;
    AnswerModalWindow(
        kBoxWindowClass,
        [&](HWND box) {
            HWND field = ChildOfClass(box, "Edit");
            shownCaption = TextOf(box);
            shownPrompt = BoxMessage(box);
            // Read before TypeInto below replaces the field's contents.
            shownInitial = field != nullptr ? TextOf(field) : std::string();
            const BoxAnswer answer = ReadBoxAnswer(input_);
            if (answer.kind == BoxAnswer::Kind::Enter && field != nullptr)
                TypeInto(field, answer.text);
            // Any answer but Cancel presses OK; unless text was entered, the field keeps its
            // initial contents. The result is what the real box returns, not the answer read here.
            ClickButton(box, answer.kind == BoxAnswer::Kind::Cancel ? IDCANCEL : IDOK);
        },
        [&] { result = Win32Dialog::InputBox(caption, prompt, initial); }, application_);
    WriteInputBoxLine(shownCaption, shownPrompt, shownInitial, result);
    return result;
}

std::optional<std::string> Win32ParityDialog::ChooseFile(const std::string& filter,
                                                         const std::string& title,
                                                         const std::string& initial) {
    std::string shownFilter = filter, shownTitle = title, shownInitial = initial;
    std::optional<std::string> result;
    AnswerModalWindow(
        kBoxWindowClass,
        [&](HWND box) {
            HWND field = FileNameField(box);
            shownFilter = ShownFilter(FileTypes(box), FilterParts(filter));
            shownTitle = TextOf(box);
            // Taken before the new path is typed, because afterwards the field no longer shows the
            // previous choice.
            shownInitial = ShownFileName(box, field);
            const std::optional<std::string> path = ChosenPath(ReadBoxAnswer(input_));
            if (path && field != nullptr) TypeInto(field, *path);
            ClickButton(box, path ? IDOK : IDCANCEL);
        },
        [&] { result = Win32Dialog::ChooseFile(filter, title, initial); }, application_);
    WriteFileChooserLine(shownFilter, shownTitle, shownInitial, result);
    return result;
}

std::optional<std::string> Win32ParityDialog::ChooseFolder(const std::string& title) {
    std::string shownTitle = title;
    std::optional<std::string> result;
    AnswerModalWindow(
        kBoxWindowClass,
        [&](HWND box) {
            shownTitle = BoxMessage(box);
            std::optional<std::string> path = ChosenPath(ReadBoxAnswer(input_));
            // When the tree cannot reach the folder, the path is dropped so that Cancel is
            // pressed. OK would return whichever folder the tree had selected.
            if (path && !ChooseFolderInTree(box, files_.FullPath(*path))) path.reset();
            ClickButton(box, path ? IDOK : IDCANCEL);
        },
        [&] { result = Win32Dialog::ChooseFolder(title); }, application_);
    WriteFolderChooserLine(shownTitle, result);
    return result;
}

namespace {

// The zeroed buffer makes the text empty when the query fails.
std::string ItemText(HWND tree, HTREEITEM item) {
    char text[MAX_PATH] = {};
    TVITEMA query{};
    query.mask = TVIF_TEXT | TVIF_HANDLE;
    query.hItem = item;
    query.pszText = text;
    query.cchTextMax = sizeof text;
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query));
    return text;
}

HTREEITEM Next(HWND tree, HTREEITEM item, WPARAM relation) {
    return reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

// The child of the item whose text the test accepts, opened first as a user opens it.
template <typename Test>
HTREEITEM OpenChild(HWND tree, HTREEITEM item, Test accepts) {
    // The folder browser fills in an item's children when it is expanded, so listing them before
    // this could find none.
    SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
    for (HTREEITEM child = Next(tree, item, TVGN_CHILD); child != nullptr;
         child = Next(tree, child, TVGN_NEXT)) {
        if (accepts(ItemText(tree, child))) return child;
    }
    return nullptr;
}

}  // namespace

// Opens the folders of the path one by one in the browser's tree, from the drive below the
// computer's item at the top, and selects the last; false when one is not there.
bool Win32ParityDialog::ChooseFolderInTree(HWND box, const std::string& path) {
    HWND tree = ChildOfClass(box, WC_TREEVIEWA);
    HTREEITEM item = tree != nullptr ? Next(tree, nullptr, TVGN_ROOT) : nullptr;
    const std::size_t colon = path.find(':');
    // Without a tree, or for a path with no drive letter, there is nothing to start from.
    if (item == nullptr || colon == std::string::npos) return false;
    // Drive items carry a label before the letter, so only the end is compared: "C:\Data" gives
    // "(C:)", which matches "Local Disk (C:)". The length test in the lambda keeps the subtraction
    // from wrapping on shorter texts.
    const std::string drive = "(" + path.substr(0, colon + 1) + ")";
    item = OpenChild(tree, item, [&](const std::string& text) {
        return text.size() >= drive.size() &&
               EqualsIgnoringCase(std::string_view(text).substr(text.size() - drive.size()), drive);
    });
    // Starts after the colon and backslash. For "C:\Data\Logs" start is 3, "Data" ends at 7, start
    // becomes 8, "Logs" ends at 12, and start 13 ends the loop. For "C:\" the loop does not run
    // and the drive itself is selected.
    for (std::size_t start = colon + 2; item != nullptr && start < path.size();) {
        const std::size_t end = std::min(path.find('\\', start), path.size());
        const std::string folder = path.substr(start, end - start);
        item = OpenChild(tree, item,
                         [&](const std::string& text) { return EqualsIgnoringCase(text, folder); });
        start = end + 1;
    }
    if (item == nullptr) {
        application_.ReportDiagnostic("the folder browser shows no folder " + path);
        return false;
    }
    // The browser's OK button returns the selected item, so this must come before the caller
    // clicks it.
    SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    return true;
}

}  // namespace corvane
