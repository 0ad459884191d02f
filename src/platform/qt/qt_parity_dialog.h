#pragma once
// The dialog window in the parity mode: the real window and widgets, on which the scripted
// user of standard input acts as a user does (clicks and keys that enter Qt as the window
// system's input does, so that the widgets' own signals raise the events) and which it reads
// back for "dump"; the input box, the choosers and the popup menu are the real ones,
// answered through their widgets.
#include <map>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/qt/qt_dialog.h"
#include "platform/scripted/console_input.h"
#include "platform/scripted/scripted_user.h"
#include "platform/scripted/scripted_window.h"

class QPoint;
class QWidget;

namespace corvane {

class QtParityDialog : public QtDialog, public ScriptedWindow {
public:
    // For awaitActions see ScriptedUser.
    QtParityDialog(QtApplication& application, ConsoleInput& input, Clock& clock, Files& files,
                   bool awaitActions)
        : QtDialog(application),
          input_(input),
          files_(files),
          user_(input, clock, files, application, *this, awaitActions) {}

    void AddControl(int id, const ControlSpec& spec) override;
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

    bool IsShown() override { return shown_; }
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
    void Settle();
    // A point of the window's face that no control covers.
    QPoint FacePoint();
    // Answers a file or folder chooser with the path, or cancels it.
    void ChoosePath(QWidget& box, const std::optional<std::string>& path);

    ConsoleInput& input_;
    Files& files_;
    ScriptedUser user_;
    std::map<int, ControlSpec> specs_;     // what each control was made with
    std::map<int, std::string> pictures_;  // the file each picture control shows
    std::optional<int> menuChoice_;        // the item the user is choosing in the popup menu
    bool shown_ = false;  // DIALOG CREATE has shown the window (which WINDOW HIDE may hide)
};

}  // namespace corvane
