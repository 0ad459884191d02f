// The end-to-end test driver: a Windows console program that starts a program, waits for
// each message box that the program shows, reports what the box holds as read from the
// real window, presses one of its buttons, acts on the program's dialog window as a user
// would, and finally reports the program's exit status.
//
//   e2e_driver [--press BUTTON]... [--act ACTION]... [--shots DIR] [--stderr FILE]
//              PROGRAM [ARGUMENTS...]
//
// With --stderr, the program's standard error is redirected into FILE (made anew).
//
// Each box gives one line on standard output, the fields separated by tabs:
//   box  CAPTION  TEXT  BUTTONS  ICON  APPLICATION-TITLE
// TEXT has carriage returns and line feeds written as \r and \n, BUTTONS lists the button
// texts (without their "&") joined by "|", ICON is "icon" or "no icon", and
// APPLICATION-TITLE is the text of the program's application window (its task-bar text).
// The n-th --press names the button (by its text, any case) that closes the n-th box; boxes
// without one are closed with their first button. A --press of the form BUTTON=TEXT first
// puts TEXT into the box's first edit (the file name of a file box); one of the form
// BUTTON>ITEM|ITEM|... first selects the item of the box's tree view (the folder browser)
// reached by that path of item texts (any case, blanks around them aside) from the top, opening
// each item on the way. With --shots, each box is saved as DIR\box-N.bmp before it is closed. The
// last line is "exit STATUS", or "gave up" when the program neither showed a box nor ended in time;
// the driver then ends it.
//
// The --act actions are done in order on the program's dialog window (class CorvaneDialog)
// whenever the script waits for the user and no box is open: the window counts the passes
// of WAIT in its property "CorvaneWaitPasses", and the driver acts again only after three
// more passes (a pass can start just before an action arrives and end just after it), so
// the script has read the event of one action before the next, as with a person at the
// keyboard. A control is named CLASS:TEXT (the child of that window class whose text is
// TEXT, without "&", any case) or CLASS#N (the N-th child of that class, from 1):
//   click CONTROL       presses a button, check box or option button (BM_CLICK); the
//                       rest of the action names the control, blanks included; a hidden or
//                       disabled one takes no click ("cannot click CONTROL")
//   type CONTROL TEXT   sets the text of an edit or combo box (WM_SETTEXT)
//   pick CONTROL N      selects item N (from 0) of a list or combo box and tells the dialog
//   mouse CONTROL X Y   presses the left mouse button at X,Y inside the control
//   key CONTROL KEY     presses RETURN, ESCAPE or TAB in the control, through the program's
//                       message queue as a keyboard would
//   close               asks the dialog window to close (WM_CLOSE)
//   read CONTROL        prints what the control shows (below); CONTROL as for click
//   tab                 presses Tab in the control that has the focus
//   drop FILE[|FILE...] drops files on the window as the shell does (WM_DROPFILES); a
//                       window that does not accept files gets nothing ("cannot drop")
//   move LEFT TOP       moves the window to that screen position
//   where               prints "window LEFT,TOP" (the window's screen position)
//   hover CONTROL       moves the mouse pointer to the middle of the control
//   cursor              prints "cursor N": the cursor on the screen, numbered from 1 in the
//                       order in which the run first saw each one
//   await CONTROL TEXT  waits until the control shows TEXT (a job that runs in real time)
//   realclick CONTROL   moves the pointer to the middle of the control and clicks the left
//                       button through the system's input (SendInput), as a mouse does: the
//                       system finds the window under the pointer; the rest names the control
//   tripleclick CONTROL three such clicks in a row
//   realtype TEXT       types TEXT through the keyboard (SendInput) into the window that has
//                       the focus; "\b" is Backspace
// For type, pick, mouse and key, CONTROL ends at the first blank. With --shots, the
// dialog is saved as DIR\dialog.bmp before the last action, with what the others changed.
//
// read prints one line, then one line per item of a list or combo box (N from 1, * marks
// the selected item):
//   read  CONTROL  TEXT  visible|hidden enabled|disabled [focused] [state=N] [position=N]
//   item  CONTROL  N  *|-  TEXT
// state is the check state of a check box or option button, position a progress bar's.
//
// Further actions read what the window shows, or act as the shell does:
//   rect CONTROL        prints "rect CONTROL LEFT TOP WIDTH HEIGHT" (in the dialog's client
//                       area)
//   pixel CONTROL X Y   prints "pixel CONTROL X Y COLOUR", the colour on the screen at X,Y
//                       inside the control as RRGGBB, or "face", "shadow" or
//                       "highlight" for those colours of the system's buttons
//   text CONTROL        prints "text CONTROL [TEXT]", the control's window text
//   client              prints "client WIDTH HEIGHT", the size of the dialog's client area
//   styles              prints "styles WORD...", the dialog window's frame styles among
//                       TOPMOST TOOLWINDOW ACCEPTFILES SYSMENU MINIMIZEBOX MAXIMIZEBOX SIZEBOX
//   notify CONTROL ID MESSAGE   sends the notification-icon callback (message 1024) with
//                       the icon identifier and mouse message to CONTROL, as the shell does
#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr DWORD kPollMilliseconds = 50;
constexpr DWORD kGiveUpMilliseconds = 60000;
constexpr char kApplicationClass[] = "CorvaneApplication";
constexpr char kDialogClass[] = "CorvaneDialog";
constexpr char kWaitPassesProperty[] = "CorvaneWaitPasses";
constexpr std::uintptr_t kPassesPerAction = 3;

struct Options {
    std::vector<std::string> presses;
    std::vector<std::string> actions;
    std::string shotsDir;
    std::string errorFile;
    std::string commandLine;
};

std::string ClassOf(HWND window) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::string TextOf(HWND window) {
    const int length = GetWindowTextLengthA(window);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), length + 1)));
    return text;
}

// The text a control holds now, asked from the control itself (the window text that the
// system keeps is not updated by an edit's typing in another process).
std::string ControlText(HWND control) {
    const auto length = SendMessageA(control, WM_GETTEXTLENGTH, 0, 0);
    std::string text(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, '\0');
    SendMessageA(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::strlen(text.c_str()));
    return text;
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += c;
        }
    }
    return out;
}

std::string WithoutAmpersands(std::string text) {
    std::erase(text, '&');
    return text;
}

bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()),
                          b.data(), static_cast<int>(b.size())) == CSTR_EQUAL;
}

// The quoted form of one argument on a Windows command line.
std::string Quoted(const std::string& argument) {
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) {
        return argument;
    }
    std::string out = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, '\\');
    return out + "\"";
}

struct ProgramWindows {
    DWORD processId;
    std::vector<HWND> boxes;
    HWND application = nullptr;
    HWND dialog = nullptr;
};

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM found) {
    auto* windows = reinterpret_cast<ProgramWindows*>(found);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != windows->processId) return TRUE;
    const std::string className = ClassOf(window);
    if (className == "#32770" && IsWindowVisible(window)) windows->boxes.push_back(window);
    if (className == kApplicationClass) windows->application = window;
    if (className == kDialogClass && IsWindowVisible(window)) windows->dialog = window;
    return TRUE;
}

struct BoxContents {
    std::string text;
    std::vector<std::pair<std::string, HWND>> buttons;
    bool icon = false;
};

BOOL CALLBACK CollectControl(HWND control, LPARAM found) {
    auto* box = reinterpret_cast<BoxContents*>(found);
    if (!IsWindowVisible(control)) return TRUE;
    const std::string className = ClassOf(control);
    if (SameText(className, "Button")) {
        box->buttons.emplace_back(WithoutAmpersands(TextOf(control)), control);
    } else if (SameText(className, "Static")) {
        const LONG style = GetWindowLongA(control, GWL_STYLE);
        if ((style & SS_TYPEMASK) == SS_ICON) {
            box->icon = true;
        } else if (box->text.empty()) {
            box->text = TextOf(control);
        }
    }
    return TRUE;
}

// Saves the box as it is on the screen as a 24-bit bitmap file.
void SaveShot(HWND box, const std::string& path) {
    RECT rect;
    GetWindowRect(box, &rect);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    SelectObject(memory, previous);
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    const DWORD rowBytes = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    std::vector<char> pixels(rowBytes * static_cast<DWORD>(height));
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(),
              reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    if (std::FILE* out = std::fopen(path.c_str(), "wb")) {
        std::fwrite(&file, sizeof file, 1, out);
        std::fwrite(&info, sizeof info, 1, out);
        std::fwrite(pixels.data(), 1, pixels.size(), out);
        std::fclose(out);
    }
}

// For people to look at: the window gets a moment to paint itself before it is saved.
void TakeShot(HWND window, const std::string& path) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Sleep(500);
    SaveShot(window, path);
}

// Reads a box once its text and buttons are there; false while it is still being built.
bool ReadBox(HWND box, BoxContents& contents) {
    contents = {};
    EnumChildWindows(box, &CollectControl, reinterpret_cast<LPARAM>(&contents));
    return !contents.buttons.empty();
}

HWND ChosenButton(const BoxContents& contents, const std::string& press) {
    for (const auto& [text, button] : contents.buttons) {
        if (press.empty() || SameText(text, press)) return button;
    }
    return nullptr;
}

BOOL CALLBACK FirstEdit(HWND control, LPARAM found) {
    if (!SameText(ClassOf(control), "Edit") || !IsWindowVisible(control)) return TRUE;
    *reinterpret_cast<HWND*>(found) = control;
    return FALSE;
}

// Puts the text after "=" into the box's first edit; what is left is the button's text.
std::string FillField(HWND box, const std::string& press) {
    const std::size_t equals = press.find('=');
    if (equals == std::string::npos) return press;
    HWND edit = nullptr;
    EnumChildWindows(box, &FirstEdit, reinterpret_cast<LPARAM>(&edit));
    const std::string text = press.substr(equals + 1);
    if (edit != nullptr) SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    return press.substr(0, equals);
}

// Memory inside another process, for the messages of common controls whose pointers the
// system does not carry across processes.
class RemoteBuffer {
public:
    RemoteBuffer(HWND window, std::size_t size) : size_(size) {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE,
                               processId);
        if (process_ != nullptr)
            address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    }
    ~RemoteBuffer() {
        if (address_ != nullptr && !kept_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
        if (process_ != nullptr) CloseHandle(process_);
    }
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;

    void* Address() const { return address_; }
    bool Write(const void* data, std::size_t size, std::size_t offset = 0) {
        return address_ != nullptr && size + offset <= size_ &&
               WriteProcessMemory(process_, static_cast<char*>(address_) + offset, data, size,
                                  nullptr);
    }
    bool Read(void* data, std::size_t size, std::size_t offset = 0) {
        return address_ != nullptr && size + offset <= size_ &&
               ReadProcessMemory(process_, static_cast<char*>(address_) + offset, data, size,
                                 nullptr);
    }
    // The memory stays with the other process, which frees it (or ends).
    void Keep() { kept_ = true; }

private:
    HANDLE process_ = nullptr;
    void* address_ = nullptr;
    std::size_t size_;
    bool kept_ = false;
};

std::string TreeItemText(HWND tree, HTREEITEM item) {
    constexpr std::size_t kTextRoom = 260;
    RemoteBuffer remote(tree, sizeof(TVITEMA) + kTextRoom);
    TVITEMA query{};
    query.mask = TVIF_TEXT | TVIF_HANDLE;
    query.hItem = item;
    query.pszText = static_cast<char*>(remote.Address()) + sizeof query;
    query.cchTextMax = kTextRoom;
    char text[kTextRoom] = {};
    if (!remote.Write(&query, sizeof query) ||
        !SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(remote.Address())) ||
        !remote.Read(text, kTextRoom - 1, sizeof query))
        return {};
    return text;
}

// The text without the blanks around it (a drive without a label shows as " (Z:)").
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The child of parent (or the top item for none) with that text (blanks around it aside); null when
// there is none, and then seen lists the texts there are.
HTREEITEM TreeChild(HWND tree, HTREEITEM parent, const std::string& text, std::string& seen) {
    auto item = reinterpret_cast<HTREEITEM>(SendMessageA(
        tree, TVM_GETNEXTITEM, parent ? TVGN_CHILD : TVGN_ROOT, reinterpret_cast<LPARAM>(parent)));
    for (; item != nullptr;
         item = reinterpret_cast<HTREEITEM>(
             SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
        const std::string itemText = Trimmed(TreeItemText(tree, item));
        if (SameText(itemText, text)) return item;
        seen += (seen.empty() ? "" : "|") + itemText;
    }
    return nullptr;
}

BOOL CALLBACK FirstTree(HWND control, LPARAM found) {
    if (!SameText(ClassOf(control), WC_TREEVIEWA)) return TRUE;
    *reinterpret_cast<HWND*>(found) = control;
    return FALSE;
}

// Selects the tree item at the path "ITEM|ITEM|..."; prints what it cannot find.
void SelectTreePath(HWND box, const std::string& path) {
    HWND tree = nullptr;
    EnumChildWindows(box, &FirstTree, reinterpret_cast<LPARAM>(&tree));
    HTREEITEM item = nullptr;
    std::size_t start = 0;
    while (tree != nullptr && start <= path.size()) {
        const std::size_t end = std::min(path.find('|', start), path.size());
        if (item != nullptr)
            SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
        std::string seen;
        HTREEITEM child = TreeChild(tree, item, path.substr(start, end - start), seen);
        if (child == nullptr) {
            std::printf("no tree item %s among %s\n", path.substr(start, end - start).c_str(),
                        seen.c_str());
            return;
        }
        item = child;
        start = end + 1;
    }
    if (item != nullptr)
        SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
}

// Selects the tree path after ">"; what is left is the button's text.
std::string FollowTree(HWND box, const std::string& press) {
    const std::size_t mark = press.find('>');
    if (mark == std::string::npos) return press;
    SelectTreePath(box, press.substr(mark + 1));
    return press.substr(0, mark);
}

void HandleBox(HWND box, HWND application, std::size_t index, const Options& options) {
    BoxContents contents;
    while (!ReadBox(box, contents))
        Sleep(kPollMilliseconds);
    std::string buttons;
    for (const auto& [text, button] : contents.buttons) {
        buttons += (buttons.empty() ? "" : "|") + text;
    }
    std::printf("box\t%s\t%s\t%s\t%s\t%s\n", Escaped(TextOf(box)).c_str(),
                Escaped(contents.text).c_str(), buttons.c_str(), contents.icon ? "icon" : "no icon",
                application ? Escaped(TextOf(application)).c_str() : "");
    std::fflush(stdout);
    if (!options.shotsDir.empty()) {
        TakeShot(box, options.shotsDir + "\\box-" + std::to_string(index + 1) + ".bmp");
    }
    const std::string press = FollowTree(
        box, FillField(box, index < options.presses.size() ? options.presses[index] : ""));
    HWND button = ChosenButton(contents, press);
    if (button == nullptr) {
        std::printf("no button %s\n", press.c_str());
        button = contents.buttons.front().second;
    }
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

struct ControlQuery {
    std::string className;
    std::string text;
    int ordinal = 0;  // from 1; 0 when the control is named by its text
    HWND found = nullptr;
};

BOOL CALLBACK MatchControl(HWND control, LPARAM query) {
    auto* wanted = reinterpret_cast<ControlQuery*>(query);
    if (!SameText(ClassOf(control), wanted->className)) return TRUE;
    const bool match = wanted->ordinal > 0
                           ? --wanted->ordinal == 0
                           : SameText(WithoutAmpersands(TextOf(control)), wanted->text);
    if (!match) return TRUE;
    wanted->found = control;
    return FALSE;
}

// The child of the dialog named CLASS:TEXT or CLASS#N.
HWND FindControl(HWND dialog, const std::string& name) {
    ControlQuery query;
    const std::size_t split = name.find_first_of(":#");
    if (split == std::string::npos) return nullptr;
    query.className = name.substr(0, split);
    if (name[split] == '#') {
        query.ordinal = std::atoi(name.c_str() + split + 1);
        if (query.ordinal <= 0) return nullptr;
    } else {
        query.text = name.substr(split + 1);
    }
    EnumChildWindows(dialog, &MatchControl, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

// Splits "VERB REST" at its first blank.
std::pair<std::string, std::string> Verb(const std::string& action) {
    const std::size_t blank = action.find(' ');
    if (blank == std::string::npos) return {action, ""};
    return {action.substr(0, blank), action.substr(blank + 1)};
}

void Pick(HWND dialog, HWND control, int index) {
    const bool combo = SameText(ClassOf(control), "ComboBox");
    SendMessageA(control, combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(dialog, WM_COMMAND,
                 MAKEWPARAM(GetDlgCtrlID(control), combo ? CBN_SELCHANGE : LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(control));
}

UINT KeyCode(const std::string& name) {
    if (name == "RETURN") return VK_RETURN;
    if (name == "ESCAPE") return VK_ESCAPE;
    if (name == "TAB") return VK_TAB;
    return 0;
}

// A key goes into the queue, where the program's message loop meets it, as a real one does.
bool PressKey(HWND control, const std::string& name) {
    const UINT key = KeyCode(name);
    if (key == 0) return false;
    PostMessageA(control, WM_KEYDOWN, key, 1);
    PostMessageA(control, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    return true;
}

HWND FocusOf(HWND dialog) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info);
    return info.hwndFocus;
}

bool IsCheckable(HWND button) {
    switch (GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return true;
        default:
            return false;
    }
}

void PrintItems(HWND control, const std::string& name) {
    const bool combo = SameText(ClassOf(control), "ComboBox");
    const auto count = SendMessageA(control, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    const auto selected = SendMessageA(control, combo ? CB_GETCURSEL : LB_GETCURSEL, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const auto index = static_cast<WPARAM>(i);
        // The wide form: the system carries the ANSI one across processes cut short.
        const auto length =
            SendMessageW(control, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, index, 0);
        std::wstring wide(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, L'\0');
        SendMessageW(control, combo ? CB_GETLBTEXT : LB_GETTEXT, index,
                     reinterpret_cast<LPARAM>(wide.data()));
        std::string text(wide.size() * 2, '\0');
        const int size = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, text.data(),
                                             static_cast<int>(text.size()), nullptr, nullptr);
        text.resize(size > 0 ? std::strlen(text.c_str()) : 0);
        std::printf("item\t%s\t%ld\t%s\t%s\n", name.c_str(), static_cast<long>(i + 1),
                    i == selected ? "*" : "-", Escaped(text).c_str());
    }
}

// Prints what the control shows, as the user sees it.
void Read(HWND dialog, HWND control, const std::string& name) {
    const std::string className = ClassOf(control);
    std::string attributes = IsWindowVisible(control) ? "visible" : "hidden";
    attributes += IsWindowEnabled(control) ? " enabled" : " disabled";
    HWND focus = FocusOf(dialog);
    if (focus != nullptr && (focus == control || IsChild(control, focus))) attributes += " focused";
    if (SameText(className, "Button") && IsCheckable(control))
        attributes += " state=" + std::to_string(SendMessageA(control, BM_GETCHECK, 0, 0));
    if (SameText(className, PROGRESS_CLASSA))
        attributes += " position=" + std::to_string(SendMessageA(control, PBM_GETPOS, 0, 0));
    std::printf("read\t%s\t%s\t%s\n", name.c_str(), Escaped(ControlText(control)).c_str(),
                attributes.c_str());
    if (SameText(className, "ListBox") || SameText(className, "ComboBox"))
        PrintItems(control, name);
}

// The files as the shell hands them over: a DROPFILES header, then the names, each ended
// by a zero, and one more zero. The block is made in the program's own memory, where the
// drop handle must point (a global handle means nothing in another process); the program
// releases it with DragFinish.
bool Drop(HWND dialog, const std::string& files) {
    if ((GetWindowLongA(dialog, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) == 0) return false;
    std::string names = files;
    std::replace(names.begin(), names.end(), '|', '\0');
    names.append(2, '\0');
    DROPFILES header{};
    header.pFiles = sizeof header;
    header.pt = {10, 10};
    RemoteBuffer block(dialog, sizeof header + names.size());
    if (!block.Write(&header, sizeof header) ||
        !block.Write(names.data(), names.size(), sizeof header))
        return false;
    block.Keep();
    PostMessageA(dialog, WM_DROPFILES, reinterpret_cast<WPARAM>(block.Address()), 0);
    return true;
}

// The cursor the screen shows, numbered by first sight in this run from 1. The cursor
// belongs to the program, whose cursor objects another process cannot look into, so cursors
// are told apart, not recognised.
std::size_t CursorNumber() {
    static std::vector<HCURSOR> seen;
    CURSORINFO info{};
    info.cbSize = sizeof info;
    if (!GetCursorInfo(&info)) return 0;
    const auto found = std::find(seen.begin(), seen.end(), info.hCursor);
    if (found != seen.end()) return static_cast<std::size_t>(found - seen.begin()) + 1;
    seen.push_back(info.hCursor);
    return seen.size();
}

// Clicks of the left button at the middle of the control, through the system's input.
bool RealClicks(HWND control, int clicks) {
    RECT rect{};
    if (control == nullptr || !GetWindowRect(control, &rect)) return false;
    SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    for (int i = 0; i < clicks; ++i) {
        INPUT input[2] = {};
        input[0].type = input[1].type = INPUT_MOUSE;
        input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(2, input, sizeof(INPUT));
    }
    return true;
}

// The keys of a text, each pressed and released through the system's input.
bool RealType(const std::string& text) {
    std::vector<INPUT> keys;
    for (std::size_t i = 0; i < text.size(); ++i) {
        WORD key = 0;
        if (text.compare(i, 2, "\\b") == 0) {
            key = VK_BACK;
            ++i;
        } else {
            const SHORT scanned = VkKeyScanA(text[i]);
            if (scanned == -1 || (scanned & 0xFF00) != 0) return false;  // letters, digits
            key = static_cast<WORD>(scanned & 0xFF);
        }
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        keys.push_back(input);
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        keys.push_back(input);
    }
    return SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT)) == keys.size();
}

// Actions on the window itself; false when the action is none of them.
bool ActOnWindow(HWND dialog, const std::string& verb, const std::string& rest) {
    if (verb == "close") {
        SendMessageA(dialog, WM_CLOSE, 0, 0);
    } else if (verb == "tab") {
        HWND focus = FocusOf(dialog);
        if (focus == nullptr || !PressKey(focus, "TAB")) std::printf("cannot tab: no focus\n");
    } else if (verb == "drop") {
        if (!Drop(dialog, rest)) std::printf("cannot drop\n");
    } else if (verb == "move") {
        const auto [left, top] = Verb(rest);
        SetWindowPos(dialog, nullptr, std::atoi(left.c_str()), std::atoi(top.c_str()), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (verb == "hover") {
        HWND control = FindControl(dialog, rest);
        RECT rect{};
        if (control == nullptr || !GetWindowRect(control, &rect)) return false;
        SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    } else if (verb == "realclick" || verb == "tripleclick") {
        return RealClicks(FindControl(dialog, rest), verb == "realclick" ? 1 : 3);
    } else if (verb == "realtype") {
        return RealType(rest);
    } else if (verb == "cursor") {
        std::printf("cursor %zu\n", CursorNumber());
    } else if (verb == "where") {
        RECT rect{};
        GetWindowRect(dialog, &rect);
        std::printf("window %ld,%ld\n", rect.left, rect.top);
    } else {
        return false;
    }
    return true;
}

// True when an await action is met: its control shows its text.
bool Awaited(HWND dialog, const std::string& action) {
    const auto [name, text] = Verb(Verb(action).second);
    HWND control = FindControl(dialog, name);
    return control != nullptr && ControlText(control) == text;
}

// Does one action on the dialog; false when it names no control or is unknown.
bool Act(HWND dialog, const std::string& action) {
    const auto [verb, rest] = Verb(action);
    if (ActOnWindow(dialog, verb, rest)) return true;
    if (verb == "read") {
        HWND control = FindControl(dialog, rest);
        if (control != nullptr) Read(dialog, control, rest);
        return control != nullptr;
    }
    if (verb == "click") {
        // A hidden or disabled button takes no click from a user.
        HWND button = FindControl(dialog, rest);
        if (button == nullptr || !IsWindowVisible(button) || !IsWindowEnabled(button)) return false;
        SendMessageA(button, BM_CLICK, 0, 0);
        return true;
    }
    const auto [name, argument] = Verb(rest);
    HWND control = FindControl(dialog, name);
    if (control == nullptr) return false;
    if (verb == "type") {
        SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argument.c_str()));
    } else if (verb == "pick") {
        Pick(dialog, control, std::atoi(argument.c_str()));
    } else if (verb == "mouse") {
        const auto [x, y] = Verb(argument);
        const LPARAM point = MAKELPARAM(std::atoi(x.c_str()), std::atoi(y.c_str()));
        PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, point);
        PostMessageA(control, WM_LBUTTONUP, 0, point);
    } else if (verb == "key") {
        return PressKey(control, argument);
    } else {
        return false;
    }
    return true;
}

// The window's look, as the queries see it.

void PrintRect(HWND dialog, HWND control, const std::string& name) {
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    std::printf("rect %s %ld %ld %ld %ld\n", name.c_str(), rect.left, rect.top,
                rect.right - rect.left, rect.bottom - rect.top);
}

COLORREF ScreenPixel(POINT point) {
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, point.x, point.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

// The colour at a point once the window's painting has settled: the same in three reads in a
// row. The runtime paints in its own process, so a single read right after the repaint can
// see a control erased but not yet drawn.
COLORREF SettledPixel(POINT point) {
    COLORREF colour = ScreenPixel(point);
    for (int same = 1, reads = 0; same < 3 && reads < 100; ++reads) {
        Sleep(kPollMilliseconds);
        const COLORREF next = ScreenPixel(point);
        same = next == colour ? same + 1 : 1;
        colour = next;
    }
    return colour;
}

// The window is repainted first, so that the screen shows what it draws now.
void PrintPixel(HWND dialog, HWND control, const std::string& name, const std::string& at) {
    const auto [x, y] = Verb(at);
    POINT point{std::atoi(x.c_str()), std::atoi(y.c_str())};
    RedrawWindow(dialog, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ClientToScreen(control, &point);
    const COLORREF colour = SettledPixel(point);
    std::printf("pixel %s %s ", name.c_str(), at.c_str());
    if (colour == GetSysColor(COLOR_BTNFACE)) {
        std::printf("face\n");
    } else if (colour == GetSysColor(COLOR_BTNSHADOW)) {
        std::printf("shadow\n");
    } else if (colour == GetSysColor(COLOR_BTNHIGHLIGHT)) {
        std::printf("highlight\n");
    } else {
        std::printf("%02X%02X%02X\n", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    }
}

void PrintStyles(HWND dialog) {
    const LONG style = GetWindowLongA(dialog, GWL_STYLE);
    const LONG extended = GetWindowLongA(dialog, GWL_EXSTYLE);
    const std::pair<bool, const char*> words[] = {
        {(extended & WS_EX_TOPMOST) != 0, "TOPMOST"},
        {(extended & WS_EX_TOOLWINDOW) != 0, "TOOLWINDOW"},
        {(extended & WS_EX_ACCEPTFILES) != 0, "ACCEPTFILES"},
        {(style & WS_SYSMENU) != 0, "SYSMENU"},
        {(style & WS_MINIMIZEBOX) != 0, "MINIMIZEBOX"},
        {(style & WS_MAXIMIZEBOX) != 0, "MAXIMIZEBOX"},
        {(style & WS_SIZEBOX) != 0, "SIZEBOX"}};
    std::printf("styles");
    for (const auto& [present, word] : words) {
        if (present) std::printf(" %s", word);
    }
    std::printf("\n");
}

// Does one query or shell action; false when the action is none, or names no control.
bool Inspect(HWND dialog, const std::string& action) {
    const auto [verb, rest] = Verb(action);
    if (verb == "styles") {
        PrintStyles(dialog);
        return true;
    }
    if (verb == "client") {
        RECT client;
        GetClientRect(dialog, &client);
        std::printf("client %ld %ld\n", client.right, client.bottom);
        return true;
    }
    const auto [name, argument] = Verb(rest);
    HWND control = FindControl(dialog, name);
    if (control == nullptr) return false;
    if (verb == "rect") {
        PrintRect(dialog, control, name);
    } else if (verb == "pixel") {
        PrintPixel(dialog, control, name, argument);
    } else if (verb == "text") {
        std::printf("text %s [%s]\n", name.c_str(), Escaped(TextOf(control)).c_str());
    } else if (verb == "notify") {
        const auto [id, message] = Verb(argument);
        PostMessageA(control, WM_USER, static_cast<WPARAM>(std::atoi(id.c_str())),
                     static_cast<LPARAM>(std::atoi(message.c_str())));
    } else {
        return false;
    }
    std::fflush(stdout);
    return true;
}

bool IsInspection(const std::string& action) {
    const std::string verb = Verb(action).first;
    return verb == "rect" || verb == "pixel" || verb == "text" || verb == "styles" ||
           verb == "client" || verb == "notify";
}

bool ParseOptions(int argc, char** argv, Options& options) {
    int i = 1;
    for (; i + 1 < argc && argv[i][0] == '-' && argv[i][1] == '-'; i += 2) {
        if (std::strcmp(argv[i], "--press") == 0) {
            options.presses.emplace_back(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--act") == 0) {
            options.actions.emplace_back(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--shots") == 0) {
            options.shotsDir = argv[i + 1];
        } else if (std::strcmp(argv[i], "--stderr") == 0) {
            options.errorFile = argv[i + 1];
        } else {
            return false;
        }
    }
    if (i >= argc) return false;
    for (; i < argc; ++i) {
        options.commandLine += (options.commandLine.empty() ? "" : " ") + Quoted(argv[i]);
    }
    return true;
}

// The passes of WAIT so far in which the script left the user a turn.
std::uintptr_t WaitPasses(HWND dialog) {
    return reinterpret_cast<std::uintptr_t>(GetPropA(dialog, kWaitPassesProperty));
}

// True once every box handled so far has gone.
bool NoBoxOpen(const std::set<HWND>& handled) {
    return std::none_of(handled.begin(), handled.end(),
                        [](HWND box) { return IsWindow(box) && IsWindowVisible(box); });
}

// Opens the file that the program's standard error is redirected into, as a handle the
// program inherits; none without --stderr.
HANDLE OpenErrorFile(const Options& options) {
    if (options.errorFile.empty()) return INVALID_HANDLE_VALUE;
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    return CreateFileA(options.errorFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

int Drive(const Options& options) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    const HANDLE errorFile = OpenErrorFile(options);
    const bool redirected = errorFile != INVALID_HANDLE_VALUE;
    if (redirected) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = INVALID_HANDLE_VALUE;
        startup.hStdOutput = INVALID_HANDLE_VALUE;
        startup.hStdError = errorFile;
    }
    PROCESS_INFORMATION process{};
    std::string commandLine = options.commandLine;
    const BOOL started =
        CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, redirected ? TRUE : FALSE, 0,
                       nullptr, nullptr, &startup, &process);
    if (redirected) CloseHandle(errorFile);
    if (!started) {
        std::printf("cannot start %s (error %lu)\n", options.commandLine.c_str(), GetLastError());
        return 2;
    }
    std::set<HWND> handled;
    std::size_t nextAction = 0;
    std::uintptr_t actAfterPasses = 1;
    DWORD idle = 0;
    while (WaitForSingleObject(process.hProcess, kPollMilliseconds) == WAIT_TIMEOUT) {
        ProgramWindows windows{process.dwProcessId, {}, nullptr};
        EnumWindows(&CollectTopLevel, reinterpret_cast<LPARAM>(&windows));
        idle += kPollMilliseconds;
        for (HWND box : windows.boxes) {
            if (!handled.insert(box).second) continue;
            HandleBox(box, windows.application, handled.size() - 1, options);
            idle = 0;
        }
        if (windows.dialog != nullptr && nextAction < options.actions.size() &&
            NoBoxOpen(handled) && IsWindowEnabled(windows.dialog) &&
            WaitPasses(windows.dialog) >= actAfterPasses) {
            if (nextAction + 1 == options.actions.size() && !options.shotsDir.empty()) {
                TakeShot(windows.dialog, options.shotsDir + "\\dialog.bmp");
            }
            const std::string& action = options.actions[nextAction];
            if (Verb(action).first == "await") {
                if (Awaited(windows.dialog, action)) ++nextAction;
            } else {
                const bool inspection = IsInspection(action);
                const bool done =
                    inspection ? Inspect(windows.dialog, action) : Act(windows.dialog, action);
                if (!done) std::printf("cannot %s\n", action.c_str());
                std::fflush(stdout);
                actAfterPasses = WaitPasses(windows.dialog) + kPassesPerAction;
                idle = 0;
                ++nextAction;
            }
        }
        if (idle >= kGiveUpMilliseconds) {
            std::printf("gave up\n");
            TerminateProcess(process.hProcess, 1);
            return 1;
        }
    }
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    std::printf("exit %lu\n", status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: e2e_driver [--press BUTTON]... [--act ACTION]... [--shots DIR] "
                     "[--stderr FILE] PROGRAM [ARGS...]\n");
        return 2;
    }
    return Drive(options);
}
