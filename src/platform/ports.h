#pragma once
// The set of outside services one interpreter runs against. A runtime's wiring (src/apps)
// names one implementation of each, and the path rules of its system, in this record and
// hands it to the interpreter.
#include "base/path_rules.h"

namespace corvane {

// Each in platform/ under its own name (platform/user_interface.h, ...); a user of a port
// includes the header of the one it calls.
class UserInterface;
class Sound;
class Session;
class Environment;
class Files;
class FileSystem;
class IniFiles;
class Clipboard;
class ProgramLauncher;
class Libraries;
class DialogUi;
class Clock;
class Settings;
class Desktop;
class SystemInformation;
class Registry;
class DdeClient;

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
