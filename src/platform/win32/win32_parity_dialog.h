#pragma once
// The dialog window in the parity mode: the real window and controls, on which the scripted
// user of standard input acts as a user does (clicks and keys sent to the real controls,
// whose notifications raise the events) and which it reads back for "dump"; the input box,
// the choosers and the popup menu are the real ones, answered through their windows.
#include <map>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/scripted/console_input.h"
#include "platform/scripted/scripted_user.h"
#include "platform/scripted/scripted_window.h"
#include "platform/user_interface.h"
#include "platform/win32/win32_application.h"
#include "platform/win32/win32_dialog.h"

namespace corvane {

class Win32ParityDialog : public Win32Dialog, public ScriptedWindow {
public:
    // For awaitActions see ScriptedUser.
    Win32ParityDialog(Win32Application& application, ConsoleInput& input, Clock& clock,
                      Files& files, bool awaitActions)
        : Win32Dialog(application),
          application_(application),
          input_(input),
          files_(files),
          user_(input, clock, files, application, *this, awaitActions) {}

    void ShowWindow(const WindowSpec& spec) override;
    void DestroyWindow() override;
    void LetUserAct(bool endless) override;
    bool LoadPicture(int id, const std::string& path) override;
    bool ShowPopupMenu(int menuId) override;
    std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& initial) override;
    std::optional<std::string> ChooseFile(const std::string& filter, const std::string& title,
                                          const std::string& initial) override;
    std::optional<std::string> ChooseFolder(const std::string& title) override;

    bool IsShown() override;
    WindowView ViewWindow() override;
    std::vector<int> ViewControlIds() override;
    ControlView ViewControl(int id) override;
    std::optional<std::vector<std::string>> ViewMenu() override;
    void UserFocus(int id) override;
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
    // Lets the window handle what an act of the user started before the user goes on.
    void Settle() { application_.ProcessAllMessages(); }
    void ChooseListItem(HWND__* list, int index);
    void ChooseComboItem(HWND__* combo, int index);
    bool ChooseFolderInTree(HWND__* browser, const std::string& path);

    Win32Application& application_;
    ConsoleInput& input_;
    Files& files_;
    ScriptedUser user_;
    std::map<int, std::string> pictures_;  // the file each picture control shows
    std::optional<int> menuChoice_;        // the item the user is choosing in the popup menu
    bool shown_ = false;  // DIALOG CREATE has shown the window (which WINDOW HIDE may hide)
};

}  // namespace corvane
