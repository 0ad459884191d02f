#include "platform/win32/win32_dialog.h"

#include "lists/script_list.h"
#include "platform/win32/win32_application.h"
#include "platform/win32/win32_input_box.h"
#include "platform/win32/win32_status_panel.h"

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace corvane {
namespace {

constexpr char kDialogClass[] = "CorvaneDialog";
constexpr int kOptionSlots = 128;  // child ids: control id * slots, option buttons after it
constexpr int kOptionHeight = 18;
constexpr int kFrameCaptionHeight = 14;  // the first option button starts below it

constexpr int kLabelPadding = 4;

LRESULT CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* dialog = reinterpret_cast<Win32Dialog*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    long long result = 0;
    if (dialog != nullptr &&
        dialog->Handle(message, wParam, static_cast<long long>(lParam), result))
        return static_cast<LRESULT>(result);
    return DefWindowProcA(window, message, wParam, lParam);
}

// A STYLE colour: a colour reference, or a system colour with the high bit set.
COLORREF ColourValue(std::uint32_t colour) {
    return (colour & 0x80000000u) != 0 ? GetSysColor(static_cast<int>(colour & 0xFFu))
                                       : static_cast<COLORREF>(colour);
}

void RegisterDialogClass() {
    static bool registered = false;
    if (registered) return;
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_PROGRESS_CLASS;
    InitCommonControlsEx(&controls);
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &DialogProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hIcon = LoadIconA(windowClass.hInstance, MAKEINTRESOURCEA(1));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kDialogClass;
    if (RegisterClassExA(&windowClass) == 0)
        throw std::runtime_error("cannot register the dialog window class");
    registered = true;
}

bool EndsWith(const std::string& path, const char* extension) {
    const std::size_t length = std::strlen(extension);
    return path.size() >= length && lstrcmpiA(path.c_str() + path.size() - length, extension) == 0;
}

std::string WindowText(HWND window) {
    const int length = GetWindowTextLengthA(window);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    GetWindowTextA(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// A label's alignment: its STYLE's, or to the left.
DWORD AlignedStyle(const ControlLook& look) {
    if (!look.alignment || look.align == TextAlignment::Left) return SS_LEFT;
    return look.align == TextAlignment::Right ? SS_RIGHT : SS_CENTER;
}

}  // namespace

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

void Win32Dialog::MakeWindow(DialogEvents& events) {
    RegisterDialogClass();
    events_ = &events;
    window_ = CreateWindowExA(0, kDialogClass, "",
                              WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (window_ == nullptr) throw std::runtime_error("cannot create the dialog window");
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

HWND Win32Dialog::Make(const char* windowClass, const std::string& text, unsigned long style,
                       const ControlSpec& spec, int childId) {
    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    if (!spec.look.styleName.empty()) {
        font = CreateFontA(-MulDiv(spec.look.size, PixelsPerInch(), 72), 0, 0, 0,
                           spec.look.bold ? FW_BOLD : FW_NORMAL, spec.look.italic, 0, 0,
                           DEFAULT_CHARSET, 0, 0, 0, 0, spec.look.font.c_str());
        fonts_.push_back(font);
    }
    ControlSpec place = spec;
    if (spec.kind == ControlKind::Text && spec.width == 0) SizeLabel(place, font);
    HWND child = CreateWindowExA(0, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                                 place.left, place.top, place.width, place.height, window_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(childId)),
                                 GetModuleHandleA(nullptr), nullptr);
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    return child;
}

// A label without a width is as wide as its caption in its font.
void Win32Dialog::SizeLabel(ControlSpec& place, HFONT font) {
    HDC context = GetDC(window_);
    HGDIOBJ previous = SelectObject(context, font);
    SIZE size{};
    GetTextExtentPoint32A(context, place.text.c_str(), static_cast<int>(place.text.size()), &size);
    SelectObject(context, previous);
    ReleaseDC(window_, context);
    place.width = size.cx + kLabelPadding;
}

void Win32Dialog::AddControl(int id, const ControlSpec& spec) {
    Control control;
    control.spec = spec;
    const int childId = id * kOptionSlots;
    ControlSpec place = spec;
    switch (spec.kind) {
        case ControlKind::Button:
            control.window =
                Make("BUTTON", spec.text,
                     WS_TABSTOP | (spec.defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), place,
                     childId);
            break;
        case ControlKind::Edit:
            control.window =
                Make("EDIT", spec.text,
                     WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | (spec.password ? ES_PASSWORD : 0),
                     place, childId);
            break;
        case ControlKind::Text: {
            // Left-aligned labels lower than 30 stay on one line.
            const DWORD aligned = AlignedStyle(spec.look);
            const DWORD wrap =
                spec.height >= 30 || aligned != SS_LEFT ? aligned : SS_LEFTNOWORDWRAP;
            control.window = Make("STATIC", spec.text, wrap, place, childId);
            // A transparent label paints after the controls beneath it, over them.
            if (spec.transparent) {
                SetWindowLongPtrA(
                    control.window, GWL_EXSTYLE,
                    GetWindowLongPtrA(control.window, GWL_EXSTYLE) | WS_EX_TRANSPARENT);
            }
            break;
        }
        case ControlKind::Status:
            control.window = Make("STATIC", spec.text, SS_OWNERDRAW, place, childId);
            break;
        case ControlKind::Check:
            control.window = Make("BUTTON", spec.text, WS_TABSTOP | BS_3STATE, place, childId);
            SendMessageA(control.window, BM_SETCHECK, static_cast<WPARAM>(spec.state), 0);
            break;
        case ControlKind::Radio: {
            control.window = Make("BUTTON", spec.frameCaption, BS_GROUPBOX, place, childId);
            for (std::size_t i = 0; i < spec.options.size(); ++i) {
                ControlSpec option = spec;
                option.left = spec.left + 8;
                option.top = spec.top + kFrameCaptionHeight + kOptionHeight * static_cast<int>(i);
                option.width = std::max(spec.width - 16, 0);
                option.height = kOptionHeight;
                control.options.push_back(Make("BUTTON", spec.options[i],
                                               WS_TABSTOP | BS_RADIOBUTTON, option,
                                               childId + static_cast<int>(i) + 1));
            }
            break;
        }
        case ControlKind::List:
            // The list keeps the height it was given, not one of whole items. Sorted lists
            // and combo boxes sort as script lists do (AddItem), not as the locale does.
            control.window =
                Make("LISTBOX", "",
                     WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, place,
                     childId);
            break;
        case ControlKind::Combo:
            place.height = spec.height * 8;  // the height of the opened list
            control.window = Make(
                "COMBOBOX", "",
                WS_TABSTOP | WS_VSCROLL | (spec.dropDownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN),
                place, childId);
            SetWindowTextA(control.window, spec.text.c_str());
            break;
        case ControlKind::Progress:
            control.window = Make(PROGRESS_CLASSA, "", 0, place, childId);
            SendMessageA(control.window, PBM_SETPOS, static_cast<WPARAM>(spec.state), 0);
            break;
        case ControlKind::Bitmap:
            control.window = Make("STATIC", "", SS_NOTIFY | SS_OWNERDRAW, place, childId);
            control.picture = std::make_unique<Win32Picture>();
            control.clicks = {events_, id, spec.cursor};
            break;
        case ControlKind::TaskIcon:
            control.icon = std::make_unique<Win32TaskIcon>(window_, events_, id);
            control.icon->SetToolTip(spec.text);
            control.window = control.icon->Window();
            break;
    }
    if (spec.look.colours) control.background = CreateSolidBrush(ColourValue(spec.look.background));
    Control& added = controls_[id] = std::move(control);
    if (spec.kind == ControlKind::Bitmap && spec.click) MakeClickable(added.window, &added.clicks);
    if (spec.kind == ControlKind::Radio) SelectOption(id, spec.state);
}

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
    if (spec.centred) {
        left = (ScreenWidth() - spec.width) / 2;
        top = (ScreenHeight() - spec.height) / 2;
    }
    SetWindowPos(window_, spec.onTop ? HWND_TOPMOST : HWND_TOP, left, top, spec.width, spec.height,
                 SWP_FRAMECHANGED);
    if (spec.acceptDrops) DragAcceptFiles(window_, TRUE);
    ::ShowWindow(window_, spec.state == WindowState::Maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    UpdateWindow(window_);
}

void Win32Dialog::DestroyWindow() {
    for (auto& [id, control] : controls_) {
        if (control.spec.kind == ControlKind::Bitmap && control.spec.click)
            StopClicks(control.window);
        if (control.background != nullptr) DeleteObject(control.background);
    }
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

void Win32Dialog::SetWaitCursor(bool wait) {
    waitCursor_ = wait;
    SetCursor(LoadCursorA(nullptr, wait ? IDC_WAIT : IDC_ARROW));
}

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

Win32Dialog::Control* Win32Dialog::Find(int id) {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : &found->second;
}

void Win32Dialog::Command(int childId, int code) {
    const int id = childId / kOptionSlots;
    const int option = childId % kOptionSlots - 1;
    Control* control = Find(id);
    if (control == nullptr || events_ == nullptr) return;
    switch (control->spec.kind) {
        case ControlKind::Button:
            if (code == BN_CLICKED) events_->ButtonPressed(id);
            break;
        case ControlKind::Check:
            if (code != BN_CLICKED) break;
            SetCheckState(id, CheckState(id) == 1 ? 0 : 1);
            events_->ControlClicked(id);
            break;
        case ControlKind::Radio:
            if (code != BN_CLICKED || option < 0 || option == control->selected) break;
            SelectOption(id, option);
            events_->ControlClicked(id);
            break;
        case ControlKind::Edit:
            if (code == EN_KILLFOCUS && FocusMovedToAnother(control->window))
                events_->ControlLeft(id);
            break;
        case ControlKind::List:
            if (code == LBN_SELCHANGE) ReportSelection(id, *control);
            break;
        case ControlKind::Combo:
            if (code == CBN_SELCHANGE) ReportSelection(id, *control);
            if (code == CBN_EDITCHANGE) RememberSelection(id);  // typing ends the selection
            if (code == CBN_KILLFOCUS && FocusMovedToAnother(control->window))
                events_->ControlLeft(id);
            break;
        default:
            break;
    }
}

// The list reports a choice of the same item again as a change; only a new one raises the
// click event.
void Win32Dialog::ReportSelection(int id, Control& control) {
    const int selected = SelectedItem(id);
    if (selected == control.selected) return;
    control.selected = selected;
    events_->ControlClicked(id);
}

// The script's changes of items and texts move or end the selection without a report.
void Win32Dialog::RememberSelection(int id) {
    Control* control = Find(id);
    if (control != nullptr && control->spec.kind != ControlKind::Radio)
        control->selected = SelectedItem(id);
}

// A control leaving the focus to another control of the dialog, not to a box or another
// program, nor within itself (a combo box and its edit field): only that raises its EXIT
// event. The new focus is already set while the old one hears of its loss.
bool Win32Dialog::FocusMovedToAnother(HWND control) const {
    HWND focus = GetFocus();
    return focus != nullptr && IsChild(window_, focus) && focus != control &&
           !IsChild(control, focus);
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
    if (focus == nullptr || !IsWindow(focus) || !IsWindowVisible(focus) || !IsWindowEnabled(focus))
        return false;
    SetFocus(focus);
    return true;
}

int Win32Dialog::DefaultButtonId() const {
    for (const auto& [id, control] : controls_) {
        if (control.spec.kind == ControlKind::Button && control.spec.defaultButton)
            return id * kOptionSlots;
    }
    return 0;
}

// The colours of a control with a STYLE that gives them; null for the others.
HBRUSH Win32Dialog::Colour(void* deviceContext, HWND child) {
    // The edit inside a combo box asks through the combo box.
    while (child != nullptr && GetParent(child) != window_)
        child = GetParent(child);
    if (child == nullptr) return nullptr;
    Control* control = Find(GetDlgCtrlID(child) / kOptionSlots);
    if (control == nullptr) return nullptr;
    const ControlLook& look = control->spec.look;
    HDC context = static_cast<HDC>(deviceContext);
    if (look.colours) {
        SetTextColor(context, ColourValue(look.foreground));
        SetBkColor(context, ColourValue(look.background));
    }
    // A transparent label draws no background: what is beneath it shows.
    if (control->spec.transparent) {
        SetBkMode(context, TRANSPARENT);
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    }
    return look.colours ? control->background : nullptr;
}

// Owner-drawn controls: the status panel and pictures, which show the window's face where
// the picture leaves room.
bool Win32Dialog::Draw(const void* item) {
    const auto* drawn = static_cast<const DRAWITEMSTRUCT*>(item);
    Control* control = drawn->CtlType == ODT_STATIC
                           ? Find(static_cast<int>(drawn->CtlID) / kOptionSlots)
                           : nullptr;
    if (control == nullptr) return false;
    if (control->spec.kind == ControlKind::Status)
        DrawStatusPanel(drawn->hwndItem, drawn->hDC, drawn->rcItem);
    if (control->picture != nullptr) {
        FillRect(drawn->hDC, &drawn->rcItem, GetSysColorBrush(COLOR_BTNFACE));
        control->picture->Draw(drawn->hDC, drawn->rcItem, control->spec.stretch);
    }
    return true;
}

// Status panels keep to the bottom edge across the whole width, the first one lowest.
void Win32Dialog::LayOutStatusPanels() {
    RECT client{};
    GetClientRect(window_, &client);
    int bottom = client.bottom;
    for (auto& [id, control] : controls_) {
        if (control.spec.kind != ControlKind::Status) continue;
        bottom -= kStatusPanelHeight;
        SetWindowPos(control.window, nullptr, 0, bottom, client.right, kStatusPanelHeight,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(control.window, nullptr, FALSE);
    }
}

// Repaints the window's area under a child and every control there, the child last.
void Win32Dialog::RedrawBeneath(HWND child) {
    RECT area{};
    GetWindowRect(child, &area);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&area), 2);
    RedrawWindow(window_, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool Win32Dialog::Handle(unsigned message, unsigned long long wParam, long long lParam,
                         long long& result) {
    switch (message) {
        case WM_CLOSE:
            if (events_ != nullptr) events_->CloseRequested();
            return true;
        case WM_ACTIVATE:
            if (HIWORD(wParam) != 0) return false;  // minimized
            return Activated(LOWORD(wParam) != WA_INACTIVE);
        case DM_GETDEFID: {
            // Enter presses the default button.
            const int button = DefaultButtonId();
            result = button != 0 ? MAKELONG(button, DC_HASDEFID) : 0;
            return true;
        }
        case WM_COMMAND:
            // Esc asks to close the window, as the close box does.
            if (lParam == 0 && LOWORD(wParam) == IDCANCEL && events_ != nullptr)
                events_->CloseRequested();
            if (lParam != 0) Command(LOWORD(wParam), HIWORD(wParam));
            return true;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX: {
            HBRUSH brush = Colour(reinterpret_cast<void*>(wParam), reinterpret_cast<HWND>(lParam));
            result = reinterpret_cast<LONG_PTR>(brush);
            return brush != nullptr;
        }
        case WM_DRAWITEM:
            result = TRUE;
            return Draw(reinterpret_cast<const void*>(lParam));
        case WM_SIZE:
            LayOutStatusPanels();
            return false;
        case WM_CONTEXTMENU:
            return activeMenu_ >= 0 && ShowPopupMenu(activeMenu_);
        case WM_SETCURSOR:
            // Without the hourglass, a control asking first keeps its own cursor.
            if (!waitCursor_) return reinterpret_cast<HWND>(wParam) != window_;
            SetCursor(LoadCursorA(nullptr, IDC_WAIT));
            result = TRUE;
            return true;
        case WM_DROPFILES: {
            HDROP drop = reinterpret_cast<HDROP>(wParam);
            std::vector<std::string> files;
            const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
            for (UINT i = 0; i < count; ++i) {
                char name[MAX_PATH] = {};
                DragQueryFileA(drop, i, name, MAX_PATH);
                files.emplace_back(name);
            }
            DragFinish(drop);
            if (events_ != nullptr) events_->FilesDropped(std::move(files));
            return true;
        }
        default:
            return false;
    }
}

void Win32Dialog::SetText(int id, const std::string& text) {
    Control* control = Find(id);
    if (control == nullptr || control->window == nullptr) return;
    // A drop-down list takes no text of its own: the text selects the item that has it (the
    // search ignores case), and a text that is no item, or none, leaves no item selected.
    if (control->spec.dropDownList) {
        const LRESULT found = text.empty() ? CB_ERR
                                           : SendMessageA(control->window, CB_FINDSTRINGEXACT,
                                                          static_cast<WPARAM>(-1),
                                                          reinterpret_cast<LPARAM>(text.c_str()));
        SendMessageA(control->window, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
        return;
    }
    SetWindowTextA(control->window, text.c_str());
    if (control->spec.transparent) RedrawBeneath(control->window);
    if (control->spec.kind == ControlKind::Combo) RememberSelection(id);
}

std::string Win32Dialog::Text(int id) {
    Control* control = Find(id);
    return control != nullptr && control->window != nullptr ? WindowText(control->window)
                                                            : std::string();
}

void Win32Dialog::SetCheckState(int id, int state) {
    if (Control* control = Find(id))
        SendMessageA(control->window, BM_SETCHECK, static_cast<WPARAM>(state), 0);
}

int Win32Dialog::CheckState(int id) {
    Control* control = Find(id);
    return control != nullptr ? static_cast<int>(SendMessageA(control->window, BM_GETCHECK, 0, 0))
                              : 0;
}

void Win32Dialog::SelectOption(int id, int index) {
    Control* control = Find(id);
    if (control == nullptr) return;
    control->selected = index;
    for (std::size_t i = 0; i < control->options.size(); ++i) {
        SendMessageA(control->options[i], BM_SETCHECK,
                     static_cast<int>(i) == index ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

int Win32Dialog::SelectedOption(int id) {
    const Control* control = Find(id);
    return control != nullptr ? control->selected : -1;
}

void Win32Dialog::SetProgress(int id, int position) {
    if (Control* control = Find(id))
        SendMessageA(control->window, PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

// A picture control given no width takes the size of each picture it loads.
bool Win32Dialog::LoadPicture(int id, const std::string& path) {
    Control* control = Find(id);
    if (control == nullptr || control->picture == nullptr || !control->picture->Load(path))
        return false;
    if (control->spec.width == 0) {
        SetWindowPos(control->window, nullptr, 0, 0, control->picture->Width(),
                     control->picture->Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateRect(control->window, nullptr, FALSE);
    return true;
}

void Win32Dialog::SetVisible(int id, bool visible) {
    Control* control = Find(id);
    if (control == nullptr || control->window == nullptr) return;
    ::ShowWindow(control->window, visible ? SW_SHOW : SW_HIDE);
    for (HWND option : control->options)
        ::ShowWindow(option, visible ? SW_SHOW : SW_HIDE);
}

void Win32Dialog::SetEnabled(int id, bool enabled) {
    Control* control = Find(id);
    if (control == nullptr || control->window == nullptr) return;
    EnableWindow(control->window, enabled);
    for (HWND option : control->options)
        EnableWindow(option, enabled);
}

void Win32Dialog::Focus(int id) {
    Control* control = Find(id);
    if (control == nullptr || control->window == nullptr) return;
    HWND target = control->options.empty() ? control->window : control->options.front();
    if (IsWindowVisible(target) && IsWindowEnabled(target)) SetFocus(target);
}

void Win32Dialog::SetIconTip(int id, const std::string& tip) {
    if (Control* control = Find(id); control != nullptr && control->icon != nullptr)
        control->icon->SetToolTip(tip);
}

bool Win32Dialog::LoadTrayIcon(int id, const std::string& path) {
    Control* control = Find(id);
    if (control == nullptr || control->icon == nullptr) return false;
    HICON icon = nullptr;
    if (EndsWith(path, ".exe")) {
        icon = ExtractIconA(GetModuleHandleA(nullptr), path.c_str(), 0);
        if (reinterpret_cast<INT_PTR>(icon) <= 1) icon = nullptr;
    } else if (!path.empty()) {
        icon = static_cast<HICON>(
            LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
        if (icon == nullptr) return false;
    }
    // The application's icon, also for a program file that holds none; the icon keeps a
    // copy of its own.
    if (icon == nullptr) icon = CopyIcon(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(1)));
    control->icon->SetIcon(icon);
    return true;
}

bool Win32Dialog::SetIconActive(int id, bool active) {
    Control* control = Find(id);
    return control != nullptr && control->icon != nullptr && control->icon->SetActive(active);
}

namespace {

bool IsCombo(const ControlSpec& spec) {
    return spec.kind == ControlKind::Combo;
}

}  // namespace

int Win32Dialog::ItemCount(int id) {
    Control* control = Find(id);
    if (control == nullptr) return 0;
    return static_cast<int>(
        SendMessageA(control->window, IsCombo(control->spec) ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
}

std::string Win32Dialog::ItemText(int id, int index) {
    Control* control = Find(id);
    if (control == nullptr || index < 0 || index >= ItemCount(id)) return {};
    const bool combo = IsCombo(control->spec);
    const auto length = SendMessageA(control->window, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN,
                                     static_cast<WPARAM>(index), 0);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessageA(control->window, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void Win32Dialog::SetItemText(int id, int index, const std::string& text) {
    const int selected = SelectedItem(id);
    DeleteItem(id, index);
    InsertItem(id, index, text);
    if (selected == index) SelectItem(id, index);
}

int Win32Dialog::AddItem(int id, const std::string& text) {
    Control* control = Find(id);
    if (control == nullptr) return -1;
    if (control->spec.sorted) {
        const int index = SortedPlace(id, text);
        InsertItem(id, index, text);
        return index;
    }
    const auto index = static_cast<int>(
        SendMessageA(control->window, IsCombo(control->spec) ? CB_ADDSTRING : LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(text.c_str())));
    RememberSelection(id);
    return index;
}

// The place of a new item in a sorted control: after the items that do not come after it.
int Win32Dialog::SortedPlace(int id, const std::string& text) {
    const TextLessIgnoringCase less;
    int low = 0, high = ItemCount(id);
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (less(text, ItemText(id, middle))) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

void Win32Dialog::InsertItem(int id, int index, const std::string& text) {
    if (Control* control = Find(id))
        SendMessageA(control->window, IsCombo(control->spec) ? CB_INSERTSTRING : LB_INSERTSTRING,
                     static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str()));
    RememberSelection(id);
}

void Win32Dialog::DeleteItem(int id, int index) {
    if (Control* control = Find(id))
        SendMessageA(control->window, IsCombo(control->spec) ? CB_DELETESTRING : LB_DELETESTRING,
                     static_cast<WPARAM>(index), 0);
    RememberSelection(id);
}

void Win32Dialog::ClearItems(int id) {
    if (Control* control = Find(id))
        SendMessageA(control->window, IsCombo(control->spec) ? CB_RESETCONTENT : LB_RESETCONTENT, 0,
                     0);
    RememberSelection(id);
}

int Win32Dialog::SelectedItem(int id) {
    Control* control = Find(id);
    if (control == nullptr) return -1;
    return static_cast<int>(
        SendMessageA(control->window, IsCombo(control->spec) ? CB_GETCURSEL : LB_GETCURSEL, 0, 0));
}

void Win32Dialog::SelectItem(int id, int index) {
    if (Control* control = Find(id))
        SendMessageA(control->window, IsCombo(control->spec) ? CB_SETCURSEL : LB_SETCURSEL,
                     static_cast<WPARAM>(index), 0);
    RememberSelection(id);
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
    std::string filters = filter;
    std::replace(filters.begin(), filters.end(), '|', '\0');
    filters.append(2, '\0');
    char name[MAX_PATH] = {};
    lstrcpynA(name, initial.c_str(), MAX_PATH);
    OPENFILENAMEA open{};
    open.lStructSize = sizeof open;
    open.hwndOwner = window_;
    open.lpstrFilter = filters.c_str();
    open.lpstrFile = name;
    open.nMaxFile = MAX_PATH;
    open.lpstrTitle = title.c_str();
    open.Flags = OFN_HIDEREADONLY | OFN_ENABLESIZING;
    if (!GetOpenFileNameA(&open)) return std::nullopt;
    return std::string(name);
}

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
    if (chosen != nullptr && SHGetPathFromIDListA(chosen, path)) result = std::string(path);
    if (chosen != nullptr) CoTaskMemFree(chosen);
    CoTaskMemFree(root);
    return result;
}

}  // namespace corvane
