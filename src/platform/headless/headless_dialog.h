#pragma once
// The console runtime's dialog: the same window model without a window. Scripted user
// actions on standard input press, type, tick, choose, click, move the focus and close it
// while the script waits; "dump" prints it; the input box and the choosers read their
// answers from standard input. The action syntax is a user feature: docs/dialogs-headless.md.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/dialog_ui.h"
#include "platform/files.h"
#include "platform/headless/console_input.h"

namespace corvane {

// The item type word of a control kind, as DIALOG CREATE names it.
std::string_view ControlKindWord(ControlKind kind);

class HeadlessDialog : public DialogUi {
public:
    // With awaitActions, a pass of WAIT waits for the user's next line to arrive; that keeps
    // a virtual clock, on which time moves only by sleeping, from running ahead of the user.
    // Without it, a pass on which no line has arrived goes on without an action, and the
    // clock runs on while standard input is silent.
    HeadlessDialog(ConsoleInput& input, Clock& clock, Files& files, bool awaitActions)
        : input_(input), clock_(clock), files_(files), awaitActions_(awaitActions) {}

    int CaptionHeight() override { return kCaptionHeight; }
    int PixelsPerInch() override { return 96; }
    int ScreenWidth() override { return 1024; }
    int ScreenHeight() override { return 768; }

    void MakeWindow(DialogEvents& events) override;
    void AddControl(int id, const ControlSpec& spec) override;
    void AddPopupMenu(int id, const std::vector<std::string>& captions) override;
    void ShowWindow(const WindowSpec& spec) override;
    void DestroyWindow() override;
    void SetTitle(const std::string& caption) override { window_.caption = caption; }
    WindowPlacement Placement() override;
    void StopAcceptingDrops() override { window_.acceptDrops = false; }
    void SetWaitCursor(bool wait) override { waitCursor_ = wait; }
    bool ShowPopupMenu(int menuId) override;
    void LetUserAct(bool endless) override;

    void SetText(int id, const std::string& text) override;
    std::string Text(int id) override;
    void SetCheckState(int id, int state) override;
    int CheckState(int id) override;
    void SelectOption(int id, int index) override;
    int SelectedOption(int id) override;
    void SetProgress(int id, int position) override;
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

    // True when a line of standard input is one of the scripted user's actions.
    static bool IsAction(std::string_view line);

private:
    static constexpr int kCaptionHeight = 20;

    struct Control {
        ControlSpec spec;
        std::string text;  // caption, text, position, tip (a drop-down list shows its item)
        int state = 0;     // check state, selected option
        std::vector<std::string> items;
        int selected = -1;
        bool visible = true, enabled = true;
        std::string picture;  // the loaded picture or icon file
        bool iconActive = false;
    };

    Control* Find(int id);
    // The caption or text a control shows: for a drop-down list its selected item.
    static std::string Shown(const Control& control);
    Control* FindByName(std::string_view name);
    // The control an action names, when it is of the kind and can take input; else a
    // diagnostic and none.
    Control* Target(std::string_view name, std::initializer_list<ControlKind> kinds);
    int IdOf(const Control& control) const;
    void MoveFocus(int id);
    void Perform(std::string_view verb, std::string_view rest);
    void Press(std::string_view rest);
    void Type(std::string_view rest);
    void Tick(std::string_view rest);
    void Choose(std::string_view rest, bool byPosition);
    void Click(std::string_view rest);
    void ChooseMenu(std::string_view caption);
    void Drop(std::string_view rest);
    void NoMoreActions();
    void Dump();
    void Diagnose(const std::string& text);
    std::optional<std::string> ReadChoice(bool okByDefault);

    ConsoleInput& input_;
    Clock& clock_;
    Files& files_;
    bool awaitActions_;
    DialogEvents* events_ = nullptr;
    std::map<int, Control> controls_;
    std::map<int, std::vector<std::string>> menus_;
    int activeMenu_ = -1;
    WindowSpec window_;
    bool shown_ = false;
    bool waitCursor_ = false;
    int focus_ = -1;
    std::uint32_t idleUntil_ = 0;
    bool idle_ = false;
    bool closeOffered_ = false;
};

}  // namespace corvane
