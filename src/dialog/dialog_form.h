#pragma once
// The script's one dialog: what it is made of (its components in creation order, named
// styles, popup menus), the per-dialog state of its building, and the recording of the
// events its window reports. The live values of the controls are kept by the window.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interp/run_trace.h"
#include "platform/dialog_ui.h"

namespace corvane {

struct StyleRecord {
    std::string name;  // upper-cased, at most kStyleNameLength characters
    std::uint32_t background = 0, foreground = 0;
    std::string font;  // at most kFontNameLength characters
    std::int32_t size = 0;
    bool bold = false, italic = false;
    TextAlignment alignment = TextAlignment::Left;
};

inline constexpr std::size_t kStyleNameLength = 16;
inline constexpr std::size_t kFontNameLength = 32;

// The components every form owns before any item: the file chooser and the DDE conversation.
inline constexpr std::array<std::string_view, 2> kFormComponentNames{"FileDlg", "DdeClientConv"};

// What a component of the form is: the two the form always owns, a popup menu, a control.
enum class ComponentRole { FileChooser, DdeConversation, PopupMenu, Control };

struct Component {
    ComponentRole role = ComponentRole::Control;
    ControlSpec spec;  // name and kind for every role; menu captions in options
};

// Where the form records what its window reports: the interpreter's PendingEvent, its
// DroppedFiles and its trace.
struct EventRecord {
    std::string& pendingEvent;
    std::optional<std::vector<std::string>>& droppedFiles;
    RunTrace& trace;
};

class DialogForm : public DialogEvents {
public:
    explicit DialogForm(EventRecord record) : record_(record) {}

    // Starts a new form on the given window (FormCreate): the per-dialog state is reset and
    // the form owns its file chooser and DDE conversation.
    void Create(DialogUi& ui);
    DialogUi& Ui() { return *ui_; }

    std::vector<Component> Components;
    std::vector<StyleRecord> StyleTable;
    std::int32_t CaptionHeight = 0;
    std::int32_t LineUnit = 18;
    PictureCursor BitmapCursor = PictureCursor::Arrow;
    std::int32_t FirstFocusIndex = 0;
    std::int32_t PopupMenuIndex = 0;
    bool DefaultButtonSet = false;
    bool DragDropEnabled = false;
    bool SavePosEnabled = false;
    WindowSpec Window;

    std::string ClickButton;
    std::int32_t ClickX = 0, ClickY = 0;
    // The file chooser's file name: the last choice.
    std::string FileDlgName;

    // The component with that name (any case), or -1.
    int FindComponent(std::string_view name) const;
    const StyleRecord* FindStyle(std::string_view name) const;

    void ButtonPressed(int id) override;
    void ControlClicked(int id) override;
    void ControlLeft(int id) override;
    void PictureClicked(int id, MouseButton button, int x, int y) override;
    void MenuChosen(int menuId, int item) override;
    void IconClicked(int id) override;
    void CloseRequested() override;
    void FilesDropped(std::vector<std::string> files) override;

    // Records name + suffix, the name upper-cased, as the pending event.
    void RaiseNamed(std::string_view name, std::string_view suffix);

private:
    const ControlSpec* ControlAt(int id) const;
    void Record(std::string_view event);

    EventRecord record_;
    DialogUi* ui_ = nullptr;
};

}  // namespace corvane
