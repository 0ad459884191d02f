#pragma once
// The services of Windows that every runtime on Windows uses, whatever shows its boxes.
#include "platform/ports.h"
#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_dde.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_environment.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_ini_files.h"
#include "platform/win32/win32_launcher.h"
#include "platform/win32/win32_libraries.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_system_information.h"

namespace corvane {

// Files, INI files, the registry, the clipboard, programs, libraries, other windows, DDE
// and the system's figures.
struct Win32Services {
    Win32Environment environment;
    Win32Files files;
    Win32FileSystem fileSystem;
    Win32IniFiles iniFiles;
    Win32Clipboard clipboard;
    Win32SystemInformation system;
    Win32Registry registry;
    Win32Launcher launcher;
    Win32Libraries libraries;
    Win32Desktop desktop;
    Win32Dde dde;
};

// The ports of a runtime on Windows: the services with the user interface, sounds, session,
// dialog, clock and settings that the runtime shows and keeps its own way.
Ports PortsOf(Win32Services& services, UserInterface& ui, Sound& sound, Session& session,
              DialogUi& dialog, Clock& clock, Settings& settings);

}  // namespace corvane
