#pragma once
// The scripted user: while the script waits, one action line of standard input per pass is
// carried out on a window as a user would (press, type, tick, choose, click, move the
// focus, close, drop), and "dump" prints what the window shows. The syntax is a user
// feature: docs/dialogs-headless.md.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/scripted/console_input.h"
#include "platform/scripted/scripted_window.h"
#include "platform/user_interface.h"

namespace corvane {

// The item type word of a control kind, as DIALOG CREATE names it.

// True when the environment asks a desktop runtime for its parity mode
// (ZORER_SCRIPTED_USER=1): the scripted user of standard input on the real window.
bool ScriptedUserRequested();

class ScriptedUser {
public:
    // Diagnostics about actions that cannot be done go to the user interface's report.
    // With awaitActions, a pass of WAIT waits for the user's next line to arrive; that keeps
    // a virtual clock, on which time moves only by sleeping, from running ahead of the user.
    // Without it, a pass on which no line has arrived goes on without an action, and the
    // clock runs on while standard input is silent.
    ScriptedUser(ConsoleInput& input, Clock& clock, Files& files, UserInterface& reports,
                 ScriptedWindow& window, bool awaitActions)
        : input_(input),
          clock_(clock),
          files_(files),
          reports_(reports),
          window_(window),
          awaitActions_(awaitActions) {}

    // One pass of the user's turn while the script waits; endless is set when nothing but
    // an event can end the wait (DialogUi::LetUserAct).
    void LetUserAct(bool endless);

    // True when a line of standard input is one of the actions.
    static bool IsAction(std::string_view line);

    // Writes the window as transcript lines (the action "dump").
    void Dump();

private:
    void NoMoreActions();
    void Perform(std::string_view verb, std::string_view rest);
    // The control an action names when its kind allows the act and it takes input; else a
    // diagnostic and -1.
    int Target(std::string_view name, UserAct act);
    int FindByName(std::string_view name);
    void Press(std::string_view rest);
    void Type(std::string_view rest);
    void Tick(std::string_view rest);
    void Choose(std::string_view rest, bool byPosition);
    void Click(std::string_view rest);
    void FocusOn(std::string_view rest);
    void ChooseMenu(std::string_view caption);
    void ClickIcon(std::string_view name);
    void Drop(std::string_view rest);
    void Rest(std::string_view rest);

    ConsoleInput& input_;
    Clock& clock_;
    Files& files_;
    UserInterface& reports_;
    ScriptedWindow& window_;
    bool awaitActions_;
    std::uint32_t idleUntil_ = 0;
    bool idle_ = false;
    bool closeOffered_ = false;
};

}  // namespace corvane
