#pragma once
// The script's dialog window as the core drives it: the window, its controls by id, the
// popup menu, the notification icon, and the input box and choosers. The core owns what the
// dialog is made of; the port owns what the user can change (texts, states, items,
// selections) and reports what the user does through DialogEvents. Programmatic changes are
// never reported back.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

enum class ControlKind {
    Bitmap,
    Text,
    Status,
    Progress,
    Button,
    TaskIcon,
    Edit,
    Check,
    Radio,
    List,
    Combo
};

// What the scripted user can do to a control, one bit each.
enum UserAct : unsigned {
    kUserFocuses = 1u << 0,
    kUserPresses = 1u << 1,
    kUserTypes = 1u << 2,
    kUserTicks = 1u << 3,
    kUserChooses = 1u << 4,
    kUserClicksPicture = 1u << 5,
};

// What the views of a control show of it besides its text, one bit each.
enum ShownPart : unsigned {
    kShowsStateAsValue = 1u << 0,  // its value is its state as a number (a bar's position)
    kShowsStateWord = 1u << 1,     // the dump adds "state=" and its state (a check box's)
    kShowsIconActive = 1u << 2,    // the dump adds whether the icon is active
    kDebugsState = 1u << 3,        // the debugger shows its state
    kDebugsSelectedItem = 1u << 4  // the debugger shows its selected item as its state
};

// Each kind once: the item word that makes it (the word the transcript's dump, the debugger
// and the scripted user name the kind by), what the scripted user can do to it, what its
// views show, and whether a screen reader names it by the label before it.
struct ControlKindInfo {
    ControlKind kind;
    std::string_view word;
    unsigned userActs;
    unsigned shows = 0;
    bool namedByLabel = false;
};
inline constexpr std::array<ControlKindInfo, 11> kControlKinds{{
    {ControlKind::Bitmap, "BITMAP", kUserClicksPicture, 0, true},
    {ControlKind::Text, "TEXT", 0},
    {ControlKind::Status, "STATUS", kUserFocuses},
    {ControlKind::Progress, "PROGRESS", kUserFocuses, kShowsStateAsValue, true},
    {ControlKind::Button, "BUTTON", kUserFocuses | kUserPresses},
    {ControlKind::TaskIcon, "TASKICON", kUserFocuses, kShowsIconActive},
    {ControlKind::Edit, "EDIT", kUserFocuses | kUserTypes, 0, true},
    {ControlKind::Check, "CHECK", kUserFocuses | kUserTicks, kShowsStateWord | kDebugsState},
    {ControlKind::Radio, "RADIO", kUserFocuses | kUserChooses, kDebugsState},
    {ControlKind::List, "LIST", kUserFocuses | kUserChooses, kDebugsSelectedItem, true},
    {ControlKind::Combo, "COMBO", kUserFocuses | kUserTypes | kUserChooses, kDebugsSelectedItem,
     true},
}};

constexpr const ControlKindInfo& KindInfo(ControlKind kind) {
    for (const ControlKindInfo& info : kControlKinds) {
        if (info.kind == kind) return info;
    }
    return kControlKinds[1];
}

constexpr std::string_view ControlKindWord(ControlKind kind) {
    return KindInfo(kind).word;
}

constexpr bool KindShows(ControlKind kind, ShownPart part) {
    return (KindInfo(kind).shows & part) != 0;
}

// A port's maker of one control kind. A port lists one for each kind, in any order, and
// finds it by kind; MakesEachKindOnce lets the port's build refuse a list that misses one.
template <class Maker>
struct KindMaker {
    ControlKind kind;
    Maker make;
};

template <class Maker, std::size_t count>
constexpr bool MakesEachKindOnce(const std::array<KindMaker<Maker>, count>& makers) {
    for (const ControlKindInfo& info : kControlKinds) {
        int found = 0;
        for (const KindMaker<Maker>& maker : makers)
            found += maker.kind == info.kind ? 1 : 0;
        if (found != 1) return false;
    }
    return count == kControlKinds.size();
}

template <class Maker, std::size_t count>
constexpr Maker MakerOf(const std::array<KindMaker<Maker>, count>& makers, ControlKind kind) {
    for (const KindMaker<Maker>& maker : makers) {
        if (maker.kind == kind) return maker.make;
    }
    return makers[0].make;
}

enum class MouseButton { Left, Right, Middle };
enum class TextAlignment { Left, Right, Centre };
enum class PictureCursor { Arrow, Hand, Cross };

// The attributes a named style gives a control; which of them apply depends on its kind.
struct ControlLook {
    std::string styleName;  // empty: the dialog's own font and colours
    bool colours = false;   // background and foreground apply
    bool alignment = false;
    std::uint32_t background = 0, foreground = 0;
    std::string font;
    int size = 8;
    bool bold = false, italic = false;
    TextAlignment align = TextAlignment::Left;
};

struct ControlSpec {
    ControlKind kind = ControlKind::Text;
    std::string name;
    int top = 0, left = 0, width = 0, height = 0;
    std::string text;                  // caption, text or tip
    std::string file;                  // picture or icon file as the item names it
    std::string frameCaption;          // RADIO
    std::vector<std::string> options;  // RADIO
    int state = 0;                     // the control's state (DialogUi::State)
    bool click = false, exit = false;  // raises click events, exit events
    bool password = false, sorted = false, dropDownList = false;
    bool stretch = false, transparent = false, defaultButton = false;
    PictureCursor cursor = PictureCursor::Arrow;  // over a clickable picture
    ControlLook look;
};

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

struct WindowSpec {
    std::string caption;
    bool centred = false;
    int top = 0, left = 0, width = 0, height = 0;  // outer size
    bool noSystemMenu = false, noMinimize = false, onTop = false, smallCaption = false;
    bool acceptDrops = false;
    WindowState state = WindowState::Normal;
};

struct WindowPlacement {
    WindowState state = WindowState::Normal;
    int top = 0, left = 0;
};

// What the user does, reported while messages are dispatched. Handlers only record.
class DialogEvents {
public:
    virtual ~DialogEvents() = default;
    virtual void ButtonPressed(int id) = 0;
    virtual void ControlClicked(int id) = 0;  // state, option or selection changed
    virtual void ControlLeft(int id) = 0;     // lost the focus to another control
    virtual void PictureClicked(int id, MouseButton button, int x, int y) = 0;
    virtual void MenuChosen(int menuId, int item) = 0;
    virtual void IconClicked(int id) = 0;
    virtual void CloseRequested() = 0;
    virtual void FilesDropped(std::vector<std::string> files) = 0;
};

class DialogUi {
public:
    virtual ~DialogUi() = default;

    virtual int CaptionHeight() = 0;
    virtual int PixelsPerInch() = 0;
    virtual int ScreenWidth() = 0;
    virtual int ScreenHeight() = 0;

    // The window: made hidden, filled, shown once with its caption, place, size and styles,
    // destroyed at the end of the run.
    virtual void MakeWindow(DialogEvents& events) = 0;
    virtual void AddControl(int id, const ControlSpec& spec) = 0;
    // A popup menu; the last one made is the one a right click shows.
    virtual void AddPopupMenu(int id, const std::vector<std::string>& captions) = 0;
    virtual void ShowWindow(const WindowSpec& spec) = 0;
    virtual void DestroyWindow() = 0;
    virtual void SetTitle(const std::string& caption) = 0;
    virtual WindowPlacement Placement() = 0;
    virtual void StopAcceptingDrops() = 0;
    virtual void SetWaitCursor(bool wait) = 0;
    // Shows the menu at the mouse pointer; false when the pointer cannot be read.
    virtual bool ShowPopupMenu(int menuId) = 0;

    // One pass of the user's turn while the script waits; endless is set when nothing but
    // an event can end the wait. The window system needs nothing here beyond dispatching
    // messages; a scripted user acts.
    virtual void LetUserAct(bool endless) = 0;

    // Control values.
    virtual void SetText(int id, const std::string& text) = 0;
    virtual std::string Text(int id) = 0;
    // The state of a control: a check box's tick (0, 1 or 2 for grey), a radio group's
    // selected option (-1 none), a progress bar's position; 0 for the other kinds.
    virtual void SetState(int id, int state) = 0;
    virtual int State(int id) = 0;
    virtual bool LoadPicture(int id, const std::string& path) = 0;
    virtual void SetVisible(int id, bool visible) = 0;
    virtual void SetEnabled(int id, bool enabled) = 0;
    virtual void Focus(int id) = 0;
    virtual void SetIconTip(int id, const std::string& tip) = 0;
    // Loads the notification icon from an icon file or the first icon of a program file;
    // an empty path is the application's icon.
    virtual bool LoadTrayIcon(int id, const std::string& path) = 0;
    // Adds or removes the notification icon; true when the shell accepted.
    virtual bool SetIconActive(int id, bool active) = 0;

    // Items of list and combo boxes; indexes from 0, -1 for no selection.
    virtual int ItemCount(int id) = 0;
    virtual std::string ItemText(int id, int index) = 0;
    virtual void SetItemText(int id, int index, const std::string& text) = 0;
    virtual int AddItem(int id, const std::string& text) = 0;  // the index it took
    virtual void InsertItem(int id, int index, const std::string& text) = 0;
    virtual void DeleteItem(int id, int index) = 0;
    virtual void ClearItems(int id) = 0;
    virtual int SelectedItem(int id) = 0;
    virtual void SelectItem(int id, int index) = 0;

    // Modal boxes; nothing when the user cancels.
    virtual std::optional<std::string> InputBox(const std::string& caption,
                                                const std::string& prompt,
                                                const std::string& initial) = 0;
    virtual std::optional<std::string> ChooseFile(const std::string& filter,
                                                  const std::string& title,
                                                  const std::string& initial) = 0;
    virtual std::optional<std::string> ChooseFolder(const std::string& title) = 0;
};

}  // namespace corvane
