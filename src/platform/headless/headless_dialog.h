#pragma once
// The console runtime's dialog: the same window model without a window. The scripted user
// (platform/scripted) acts on it through standard input while the script waits and dumps
// it; the input box and the choosers read their answers from standard input.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/item_sequence.h"
#include "platform/clock.h"
#include "platform/dialog_ui.h"
#include "platform/files.h"
#include "platform/scripted/console_input.h"
#include "platform/scripted/scripted_user.h"
#include "platform/scripted/scripted_window.h"
#include "platform/user_interface.h"

namespace corvane {

class HeadlessDialog : public DialogUi, public ScriptedWindow {
public:
    // Diagnostics about actions that cannot be done go to the user interface's report; for
    // awaitActions see ScriptedUser.
    HeadlessDialog(ConsoleInput& input, Clock& clock, Files& files, UserInterface& reports,
                   bool awaitActions)
        : input_(input), files_(files), user_(input, clock, files, reports, *this, awaitActions) {}

    int CaptionHeight() override { return kCaptionHeight; }
    // 96 pixels per inch is the density Windows treats as 100 percent scaling. Like the other
    // metrics here it is fixed rather than asked of the host, so sizes worked out from it do not
    // vary between machines.
    int PixelsPerInch() override { return 96; }
    int ScreenWidth() override { return 1024; }
    int ScreenHeight() override { return 768; }

    void MakeWindow(DialogEvents& events) override;
    void AddControl(int id, const ControlSpec& spec) override;
    void AddPopupMenu(int id, const std::vector<std::string>& captions) override;
    void ShowWindow(const WindowSpec& spec) override;
    void DestroyWindow() override;
    // Changes the stored window record in place, so the next ViewWindow already carries the new
    // caption.
    void SetTitle(const std::string& caption) override { window_.caption = caption; }
    WindowPlacement Placement() override;
    void StopAcceptingDrops() override { window_.acceptDrops = false; }
    // Only a flag: nothing is drawn, and ViewWindow hands it out beside the window record.
    void SetWaitCursor(bool wait) override { waitCursor_ = wait; }
    bool ShowPopupMenu(int menuId) override;
    void LetUserAct(bool endless) override { user_.LetUserAct(endless); }

    void SetText(int id, const std::string& text) override;
    std::string Text(int id) override;
    void SetState(int id, int state) override;
    int State(int id) override;
    bool LoadPicture(int id, const std::string& path) override;
    void SetVisible(int id, bool visible) override;
    void SetEnabled(int id, bool enabled) override;
    void Focus(int id) override;
    void SetIconTip(int id, const std::string& tip) override;
    bool LoadTrayIcon(int id, const std::string& path) override;
    bool SetIconActive(int id, bool active) override;

    int ItemCount(int id) override;
    std::string ItemText(int id, int index) override;
    void SetItemText(int id, int index, const std::string& text) override;
    int AddItem(int id, const std::string& text) override;
    void InsertItem(int id, int index, const std::string& text) override;
    void DeleteItem(int id, int index) override;
    void ClearItems(int id) override;
    int SelectedItem(int id) override;
    void SelectItem(int id, int index) override;

    std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& initial) override;
    std::optional<std::string> ChooseFile(const std::string& filter, const std::string& title,
                                          const std::string& initial) override;
    std::optional<std::string> ChooseFolder(const std::string& title) override;

    bool IsShown() override { return shown_; }
    WindowView ViewWindow() override;
    std::vector<int> ViewControlIds() override;
    ControlView ViewControl(int id) override;
    std::optional<std::vector<std::string>> ViewMenu() override;
    void UserFocus(int id) override { MoveFocus(id); }
    void UserPress(int id) override;
    void UserType(int id, const std::string& text) override;
    bool UserCheck(int id, int state) override;
    void UserChoose(int id, int index) override;
    void UserClickPicture(int id, MouseButton button, int x, int y) override;
    void UserChooseMenuItem(int index) override;
    void UserClickIcon(int id) override;
    void UserClose() override;
    void UserDrop(const std::vector<std::string>& files) override;

private:
    static constexpr int kCaptionHeight = 20;

    struct Control {
        ControlSpec spec;
        std::string text;  // caption, text, position, tip (a drop-down list shows its item)
        int state = 0;     // DialogUi::State
        // Read by the views, which change nothing of it but the place it found last.
        mutable ItemSequence items;
        int selected = -1;
        bool visible = true, enabled = true;
        std::string picture;  // the loaded picture or icon file
        bool iconActive = false;
    };

    Control* Find(int id);
    bool IsRegularFile(const std::string& path);
    static bool TakesClickAt(const Control& control, int x, int y);
    void ClickControl(int id, Control& control, MouseButton button, int x, int y);
    // The caption or text a control shows: for a drop-down list its selected item.
    static std::string Shown(const Control& control);
    void MoveFocus(int id);

    // The same ConsoleInput is also given to user_, so the scripted user and the dialog's own
    // prompts take from one stream in the order they run. It is held by reference and has to
    // outlive the dialog.
    ConsoleInput& input_;
    Files& files_;
    // Receives *this while the members declared below it are not yet constructed, so its
    // constructor may keep the reference but must not call back into the dialog.
    ScriptedUser user_;
    // Null before MakeWindow, the one method that is handed a DialogEvents. It is a plain pointer
    // and owns nothing, so the receiver has to live as long as it is used here.
    DialogEvents* events_ = nullptr;
    // Ordered by id, which makes ViewControlIds list ascending ids whatever order the controls
    // were added in. Map nodes do not move, so a pointer to one Control survives the adding of
    // others.
    std::map<int, Control> controls_;
    // Menu ids have a map of their own, so a menu and a control may carry the same number without
    // clashing.
    std::map<int, std::vector<std::string>> menus_;
    // A key into menus_. ViewMenu reports no menu when nothing is stored under it, which is how
    // the initial -1 stands for none.
    int activeMenu_ = -1;
    WindowSpec window_;
    bool shown_ = false;
    bool waitCursor_ = false;
    // A single id rather than a flag in each control, so at most one control can be viewed as
    // focused. The initial -1 matches no control as long as ids are not negative.
    int focus_ = -1;
};

}  // namespace corvane
