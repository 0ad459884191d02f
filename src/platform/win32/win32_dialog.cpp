/*
 * Runs a script's dialog as a top-level Win32 window and shows the system's file and folder
 * choosers for it. MakeWindow comes first and leaves the window empty and hidden; controls and
 * menus are added next, then ShowWindow sizes and reveals it. The window procedure finds its
 * object through the window's user data and calls Handle, whose table picks a member handler; a
 * message that no handler takes gets the system's default treatment. Child ids are split into
 * blocks, one per control, so an id alone leads back to its control. Closing, menu choices and
 * drops are reported to the DialogEvents given to MakeWindow, which must outlive the window.
 */
#include "platform/win32/win32_dialog.h"

#include "base/file_filter.h"
#include "platform/win32/win32_application.h"
#include "platform/win32/win32_input_box.h"
#include "platform/win32/win32_status_panel.h"

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <stdexcept>

namespace corvane {
namespace {

// Registration, creation and IsDialogWindow share this name, so the message loop's test follows if
// it changes.
constexpr char kDialogClass[] = "CorvaneDialog";

// The user data is still null while CreateWindowExA runs, so the first messages, WM_NCCREATE and
// WM_CREATE among them, take the default path. The result counts only when Handle returns true.
LRESULT CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* dialog = reinterpret_cast<Win32Dialog*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    long long result = 0;
    if (dialog != nullptr &&
        dialog->Handle(message, wParam, static_cast<long long>(lParam), result))
        return static_cast<LRESULT>(result);
    return DefWindowProcA(window, message, wParam, lParam);
}

// The flag is set only after success, so a registration that threw is tried again for the next
// dialog.
void RegisterDialogClass() {
    static bool registered = false;
    if (registered) return;
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = CommonControlClasses();
    InitCommonControlsEx(&controls);
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &DialogProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hIcon = LoadIconA(windowClass.hInstance, MAKEINTRESOURCEA(1));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // A system colour given as a class brush must be its index plus one, which keeps index 0 apart
    // from a null brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kDialogClass;
    if (RegisterClassExA(&windowClass) == 0)
        throw std::runtime_error("cannot register the dialog window class");
    registered = true;
}

}  // namespace

// The buffer has one character more than the name needs. "CorvaneDialog" takes 14 bytes with its
// terminator and the buffer has 15, so a class called "CorvaneDialogs" keeps its last letter and
// compares unequal; with 14 bytes it would be cut to a false match.
bool IsDialogWindow(HWND__* window) {
    char name[sizeof kDialogClass + 1] = {};
    return GetClassNameA(window, name, sizeof name) > 0 && lstrcmpA(name, kDialogClass) == 0;
}

Win32Dialog::~Win32Dialog() {
    DestroyWindow();
}

int Win32Dialog::CaptionHeight() {
    return GetSystemMetrics(SM_CYCAPTION);
}

// Takes the vertical resolution, since FontFor turns it into a font height. The screen's device
// context is borrowed and has to be given back.
int Win32Dialog::PixelsPerInch() {
    HDC screen = GetDC(nullptr);
    const int pixels = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return pixels;
}

int Win32Dialog::ScreenWidth() {
    return GetSystemMetrics(SM_CXSCREEN);
}

int Win32Dialog::ScreenHeight() {
    return GetSystemMetrics(SM_CYSCREEN);
}

// The window starts with no size and without WS_VISIBLE, so controls can be added before the user
// sees anything. The object is tied to the window last, once creation has succeeded.
void Win32Dialog::MakeWindow(DialogEvents& events) {
    RegisterDialogClass();
    events_ = &events;
    window_ = CreateWindowExA(0, kDialogClass, "",
                              WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (window_ == nullptr) throw std::runtime_error("cannot create the dialog window");
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

// The font of a STYLE, made for the control and kept until the window goes; the dialog's own
// font otherwise.
HFONT Win32Dialog::FontFor(const ControlLook& look) {
    // A stock font belongs to the system, so it stays out of fonts_ and is not deleted with the
    // others.
    if (look.styleName.empty()) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    // Points become pixels, 72 points to the inch: size 12 at 96 pixels per inch gives 12 * 96 /
    // 72 = 16. The minus sign asks for that character height, without the internal leading that a
    // positive value would include.
    HFONT font = CreateFontA(-MulDiv(look.size, PixelsPerInch(), 72), 0, 0, 0,
                             look.bold ? FW_BOLD : FW_NORMAL, look.italic, 0, 0, DEFAULT_CHARSET, 0,
                             0, 0, 0, look.font.c_str());
    fonts_.push_back(font);
    return font;
}

// The control receives window_ and events_ as they are now, so MakeWindow has to come before. A
// second control with the same id replaces the first.
void Win32Dialog::AddControl(int id, const ControlSpec& spec) {
    controls_[id] = MakeControl({window_, events_, id, FontFor(spec.look)}, spec);
}

// Items are numbered from 1 because TrackPopupMenu returns 0 when nothing is chosen; ShowPopupMenu
// subtracts the 1 again. With captions "Open" and "Close", choosing "Close" returns 2 and is
// reported as 1. The menu added last is the one a right click shows.
void Win32Dialog::AddPopupMenu(int id, const std::vector<std::string>& captions) {
    HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < captions.size(); ++i)
        AppendMenuA(menu, MF_STRING, i + 1, captions[i].c_str());
    menus_[id] = menu;
    activeMenu_ = id;
}

void Win32Dialog::ShowWindow(const WindowSpec& spec) {
    LONG_PTR style = GetWindowLongPtrA(window_, GWL_STYLE);
    if (spec.noSystemMenu) style &= ~static_cast<LONG_PTR>(WS_SYSMENU);
    if (spec.noMinimize) style &= ~static_cast<LONG_PTR>(WS_MINIMIZEBOX);
    SetWindowLongPtrA(window_, GWL_STYLE, style);
    if (spec.smallCaption) {
        SetWindowLongPtrA(window_, GWL_EXSTYLE,
                          GetWindowLongPtrA(window_, GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
    }
    SetWindowTextA(window_, spec.caption.c_str());
    int left = spec.left, top = spec.top;
    // A window 600 wide on a screen 1920 wide gets left = (1920 - 600) / 2 = 660; the given left
    // and top are then ignored.
    if (spec.centred) {
        left = (ScreenWidth() - spec.width) / 2;
        top = (ScreenHeight() - spec.height) / 2;
    }
    // SWP_FRAMECHANGED makes the system work out the frame again; without it the style changes
    // above might not show. A change of size also brings WM_SIZE, which lays out the status panels
    // already added.
    SetWindowPos(window_, spec.onTop ? HWND_TOPMOST : HWND_TOP, left, top, spec.width, spec.height,
                 SWP_FRAMECHANGED);
    if (spec.acceptDrops) DragAcceptFiles(window_, TRUE);
    ::ShowWindow(window_, spec.state == WindowState::Maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    // Paints now instead of waiting for the script to reach a message loop.
    UpdateWindow(window_);
}

// The order matters: controls go while their parent window still exists, the wait passes are
// dropped while the handle is still valid, and fonts are deleted after the controls that used
// them. Menus are not attached to the window, so they need destroying here. A second call finds
// everything empty and does nothing, which lets the destructor follow an explicit call.
void Win32Dialog::DestroyWindow() {
    controls_.clear();
    if (window_ != nullptr) ForgetWaitPasses();
    if (window_ != nullptr) ::DestroyWindow(window_);
    window_ = nullptr;
    for (auto& [id, menu] : menus_)
        DestroyMenu(menu);
    menus_.clear();
    for (HFONT font : fonts_)
        DeleteObject(font);
    fonts_.clear();
}

void Win32Dialog::SetTitle(const std::string& caption) {
    SetWindowTextA(window_, caption.c_str());
}

// The position is the window's present rectangle on the screen, so a maximized window reports its
// maximized corner and not the one it would be restored to.
WindowPlacement Win32Dialog::Placement() {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(window_, &placement);
    WindowPlacement result;
    if (placement.showCmd == SW_SHOWMINIMIZED) result.state = WindowState::Minimized;
    if (placement.showCmd == SW_SHOWMAXIMIZED) result.state = WindowState::Maximized;
    RECT rect{};
    GetWindowRect(window_, &rect);
    result.top = rect.top;
    result.left = rect.left;
    return result;
}

void Win32Dialog::StopAcceptingDrops() {
    if (window_ != nullptr) DragAcceptFiles(window_, FALSE);
}

// The cursor is set at once because WM_SETCURSOR comes only with mouse activity; the flag lets
// OnSetCursor keep the hourglass after that.
void Win32Dialog::SetWaitCursor(bool wait) {
    waitCursor_ = wait;
    SetCursor(LoadCursorA(nullptr, wait ? IDC_WAIT : IDC_ARROW));
}

// Waits until the menu closes. True means that the menu was found and tried, even if the user
// dismissed it without a choice; MenuChosen is called only for a choice, before this returns.
bool Win32Dialog::ShowPopupMenu(int menuId) {
    const auto menu = menus_.find(menuId);
    POINT point{};
    if (menu == menus_.end() || !GetCursorPos(&point)) return false;
    const int chosen = TrackPopupMenu(menu->second, TPM_RETURNCMD | TPM_LEFTALIGN, point.x, point.y,
                                      0, window_, nullptr);
    if (chosen > 0) events_->MenuChosen(menuId, chosen - 1);
    return true;
}

HMENU Win32Dialog::ActiveMenu() const {
    const auto menu = menus_.find(activeMenu_);
    return menu == menus_.end() ? nullptr : menu->second;
}

// Uses find because operator[] would insert a null control for an unknown id, and the loops over
// controls_ would then dereference it.
Win32Control* Win32Dialog::Find(int id) {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second.get();
}

// Each control has kOptionSlots child ids, starting at its id times kOptionSlots. Child 3 *
// kOptionSlots + 2 is slot 2 of control 3; the division drops the slot.
Win32Control* Win32Dialog::FindChild(int childId) {
    return Find(childId / kOptionSlots);
}

// Leaving the window (for a box, say) remembers the focused control, coming back focuses it
// again, as a dialog box does; true when the focus was given back.
bool Win32Dialog::Activated(bool active) {
    if (!active) {
        // A box that disabled the window has taken the focus already and gives it back itself.
        HWND focus = GetFocus();
        focusBeforeLeaving_ = focus != nullptr && IsChild(window_, focus) ? focus : nullptr;
        return false;
    }
    HWND focus = focusBeforeLeaving_;
    // While the window was inactive, the remembered control may have been destroyed, hidden or
    // disabled, and then the default handling decides the focus.
    if (focus == nullptr || !IsWindow(focus) || !IsWindowVisible(focus) || !IsWindowEnabled(focus))
        return false;
    SetFocus(focus);
    return true;
}

// Gives the child id of the button's slot 0, or 0 when there is none. If several controls are
// marked as default, the lowest id wins, since the map is ordered by id.
int Win32Dialog::DefaultButtonId() const {
    for (const auto& [id, control] : controls_) {
        if (control->Spec().defaultButton) return id * kOptionSlots;
    }
    return 0;
}

// Status panels keep to the bottom edge across the whole width, the first one lowest.
void Win32Dialog::LayOutStatusPanels() {
    RECT client{};
    GetClientRect(window_, &client);
    int bottom = client.bottom;
    for (auto& [id, control] : controls_) {
        if (!control->IsStatusLine()) continue;
        bottom -= kStatusPanelHeight;
        SetWindowPos(control->Window(), nullptr, 0, bottom, client.right, kStatusPanelHeight,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        // The whole panel is repainted after a change of width, not just the newly uncovered
        // strip.
        InvalidateRect(control->Window(), nullptr, FALSE);
    }
}

// Maps messages to handlers. A handler returns false to let the default procedure have the message
// as well, so a new entry must choose its return value with that in mind.
const Win32Dialog::MessageEntry Win32Dialog::kMessageHandlers[] = {
    {WM_CLOSE, &Win32Dialog::OnClose},
    {WM_ACTIVATE, &Win32Dialog::OnActivate},
    {DM_GETDEFID, &Win32Dialog::OnGetDefaultId},
    {WM_COMMAND, &Win32Dialog::OnCommand},
    {WM_CTLCOLORSTATIC, &Win32Dialog::OnControlColour},
    {WM_CTLCOLOREDIT, &Win32Dialog::OnControlColour},
    {WM_CTLCOLORBTN, &Win32Dialog::OnControlColour},
    {WM_CTLCOLORLISTBOX, &Win32Dialog::OnControlColour},
    {WM_DRAWITEM, &Win32Dialog::OnDrawItem},
    {WM_SIZE, &Win32Dialog::OnSize},
    {WM_CONTEXTMENU, &Win32Dialog::OnContextMenu},
    {WM_SETCURSOR, &Win32Dialog::OnSetCursor},
    {WM_DROPFILES, &Win32Dialog::OnDropFiles},
};

bool Win32Dialog::Handle(unsigned message, unsigned long long wParam, long long lParam,
                         long long& result) {
    // Message refers to the caller's result, so what a handler stores there reaches the window
    // procedure directly.
    Message arguments{wParam, lParam, result};
    for (const MessageEntry& entry : kMessageHandlers) {
        if (entry.message == message) return (this->*entry.handle)(arguments);
    }
    return false;
}

// Returning true keeps the default procedure from destroying the window; it stays open until
// DestroyWindow is called.
bool Win32Dialog::OnClose(Message&) {
    if (events_ != nullptr) events_->CloseRequested();
    return true;
}

// True only when Activated has restored the focus, because the default procedure would then move
// it to the window itself.
bool Win32Dialog::OnActivate(Message& message) {
    if (HIWORD(message.wParam) != 0) return false;  // minimized
    return Activated(LOWORD(message.wParam) != WA_INACTIVE);
}

// Enter presses the default button.
bool Win32Dialog::OnGetDefaultId(Message& message) {
    const int button = DefaultButtonId();
    // The dialog manager expects the button's id in the low word and DC_HASDEFID in the high word.
    message.result = button != 0 ? MAKELONG(button, DC_HASDEFID) : 0;
    return true;
}

bool Win32Dialog::OnCommand(Message& message) {
    const int childId = LOWORD(message.wParam);
    // Esc asks to close the window, as the close box does.
    if (message.lParam == 0 && childId == IDCANCEL && events_ != nullptr) events_->CloseRequested();
    // A control's notification carries its window handle in lParam; menu commands and Esc carry
    // none. Child 3 * kOptionSlots + 1 reaches control 3 as slot 1, with the notification code
    // from the high word.
    Win32Control* control = message.lParam != 0 ? FindChild(childId) : nullptr;
    if (control != nullptr && events_ != nullptr)
        control->Notified(childId % kOptionSlots, HIWORD(message.wParam));
    return true;
}

// The colours of a control with a STYLE that gives them.
bool Win32Dialog::OnControlColour(Message& message) {
    HWND child = reinterpret_cast<HWND>(message.lParam);
    // The edit inside a combo box asks through the combo box.
    while (child != nullptr && GetParent(child) != window_)
        child = GetParent(child);
    // A null brush means that the control has no colours of its own, so the default procedure
    // supplies them.
    Win32Control* control = child != nullptr ? FindChild(GetDlgCtrlID(child)) : nullptr;
    HBRUSH brush =
        control != nullptr ? control->Colour(reinterpret_cast<HDC>(message.wParam)) : nullptr;
    message.result = reinterpret_cast<LONG_PTR>(brush);
    return brush != nullptr;
}

// Owner-drawn controls: the status panel and pictures.
bool Win32Dialog::OnDrawItem(Message& message) {
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(message.lParam);
    message.result = TRUE;
    Win32Control* control =
        item.CtlType == ODT_STATIC ? FindChild(static_cast<int>(item.CtlID)) : nullptr;
    if (control == nullptr) return false;
    control->Paint(item);
    return true;
}

// Returns false so that the default procedure still sees the new size.
bool Win32Dialog::OnSize(Message&) {
    LayOutStatusPanels();
    return false;
}

// activeMenu_ is -1 until a menu is added; the message then goes on to the default procedure.
bool Win32Dialog::OnContextMenu(Message&) {
    return activeMenu_ >= 0 && ShowPopupMenu(activeMenu_);
}

// A child's default procedure asks its parent first. For a child this returns true with result
// still 0, which tells the child to set its own cursor; for the window itself false brings up the
// class's arrow.
bool Win32Dialog::OnSetCursor(Message& message) {
    // Without the hourglass, a control asking first keeps its own cursor.
    if (!waitCursor_) return reinterpret_cast<HWND>(message.wParam) != window_;
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    // TRUE stops the child from replacing the hourglass with its own cursor.
    message.result = TRUE;
    return true;
}

bool Win32Dialog::OnDropFiles(Message& message) {
    HDROP drop = reinterpret_cast<HDROP>(message.wParam);
    std::vector<std::string> files;
    // The index 0xFFFFFFFF asks for the number of files instead of a name.
    const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        char name[MAX_PATH] = {};
        DragQueryFileA(drop, i, name, MAX_PATH);
        files.emplace_back(name);
    }
    // Frees the drop's memory, so the names have to be copied out before this.
    DragFinish(drop);
    if (events_ != nullptr) events_->FilesDropped(std::move(files));
    return true;
}

std::optional<std::string> Win32Dialog::InputBox(const std::string& caption,
                                                 const std::string& prompt,
                                                 const std::string& initial) {
    return ShowInputBox(window_ != nullptr ? window_ : application_.Window(), caption, prompt,
                        initial);
}

std::optional<std::string> Win32Dialog::ChooseFile(const std::string& filter,
                                                   const std::string& title,
                                                   const std::string& initial) {
    // The system wants pairs of description and pattern, each ended by a null, and one more null
    // after the last: "Text files", "*.txt" becomes "Text files\0*.txt\0\0". The nulls are added
    // as characters, since a "\0" literal would append nothing.
    std::string filters;
    for (const FileType& type : FileTypesOf(filter)) {
        filters += type.description + '\0';
        filters += type.patterns + '\0';
    }
    filters += '\0';
    char name[MAX_PATH] = {};
    // The buffer holds the suggested name going in and the chosen path coming out. A longer
    // suggestion is cut to MAX_PATH - 1 characters and still terminated.
    lstrcpynA(name, initial.c_str(), MAX_PATH);
    OPENFILENAMEA open{};
    open.lStructSize = sizeof open;
    open.hwndOwner = window_;
    open.lpstrFilter = filters.c_str();
    open.lpstrFile = name;
    open.nMaxFile = MAX_PATH;
    open.lpstrTitle = title.c_str();
    open.Flags = OFN_HIDEREADONLY | OFN_ENABLESIZING;
    // Cancelling and failing both give an empty optional.
    if (!GetOpenFileNameA(&open)) return std::nullopt;
    return std::string(name);
}

// Browsing starts at the list of drives, and only folders of the file system are accepted.
// Cancelling gives an empty optional.
std::optional<std::string> Win32Dialog::ChooseFolder(const std::string& title) {
    LPITEMIDLIST root = nullptr;
    if (SHGetSpecialFolderLocation(window_, CSIDL_DRIVES, &root) != S_OK) return std::nullopt;
    char path[MAX_PATH] = {};
    BROWSEINFOA browse{};
    browse.hwndOwner = window_;
    browse.pidlRoot = root;
    browse.pszDisplayName = path;
    browse.lpszTitle = title.c_str();
    browse.ulFlags = BIF_RETURNONLYFSDIRS;
    LPITEMIDLIST chosen = SHBrowseForFolderA(&browse);
    std::optional<std::string> result;
    // path first received the folder's display name; this call overwrites it with the full path.
    if (chosen != nullptr && SHGetPathFromIDListA(chosen, path)) result = std::string(path);
    // Both item lists belong to the caller and come from the COM task allocator, so they are freed
    // here whatever the outcome.
    if (chosen != nullptr) CoTaskMemFree(chosen);
    CoTaskMemFree(root);
    return result;
}

}  // namespace corvane
