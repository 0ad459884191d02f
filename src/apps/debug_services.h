#pragma once
// What each runtime gives its debugger: the channel of its system, and the scripted user's
// actions typed in the debug console where a scripted user acts.
#include <functional>
#include <string>

#include "debug/debugger.h"
#include "platform/debug_channel.h"
#include "platform/scripted/console_input.h"
#include "platform/scripted/scripted_user.h"
#include "platform/user_interface.h"

namespace corvane {

// With a scripted user: an action typed in the debug console comes before the rest of
// standard input, when the script next waits.
inline DebugServices ScriptedDebugServices(ConsoleInput& input, std::function<void()> keepAlive) {
    DebugServices services;
    services.connect = ConnectDebugChannel;
    services.userAction = [&input](const std::string& text) {
        if (!ScriptedUser::IsAction(text)) return false;
        input.Insert(text);
        return true;
    };
    services.keepAlive = std::move(keepAlive);
    return services;
}

// A desktop runtime's windows go on being painted and answering while the run is held.
inline DebugServices DesktopDebugServices(UserInterface& ui) {
    DebugServices services;
    services.connect = ConnectDebugChannel;
    services.keepAlive = [&ui] { ui.ProcessMessages(); };
    return services;
}

}  // namespace corvane
