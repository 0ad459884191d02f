#pragma once
// The set of outside services one interpreter runs against. A runtime's wiring (src/apps)
// names one implementation of each, and the path rules of its system, in this record and
// hands it to the interpreter.
#include "base/path_rules.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/dde.h"
#include "platform/desktop.h"
#include "platform/dialog_ui.h"
#include "platform/environment.h"
#include "platform/file_system.h"
#include "platform/files.h"
#include "platform/ini_files.h"
#include "platform/libraries.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "platform/session.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/system_information.h"
#include "platform/user_interface.h"

namespace corvane {

struct Ports {
    UserInterface& ui;
    Sound& sound;
    Session& session;
    Environment& environment;
    Files& files;
    FileSystem& fileSystem;
    IniFiles& iniFiles;
    Clipboard& clipboard;
    ProgramLauncher& launcher;
    Libraries& libraries;
    DialogUi& dialog;
    Clock& clock;
    Settings& settings;
    Desktop& desktop;
    SystemInformation& system;
    Registry& registry;
    DdeClient& dde;
    const PathRules& paths;
};

}  // namespace corvane
