/*
 * Runs the setup program's code on the real Windows platform under Wine, kept inside a temporary
 * folder. The constructor sandboxes the registry when asked to, then moves six shell folders below
 * the temporary folder. It writes a source folder "Quelle" with the fixture script, SETUP.EXE and
 * the files the script names. Install code reaches the system only through Platform() and Ports(),
 * whose folders are the moved ones. The members are declared in the order they must be built,
 * sandbox first and ports last, so everything after the sandbox runs against it.
 */
#pragma once
// The setup program's windows on the real system under Wine: a setup folder with its script and
// files in a temporary folder, the shell folders an installation writes to moved below it, and
// the registry sandboxed (not for pictures: the PNG encoder's classes live in the registry).

#include <memory>
#include <optional>
#include <string>

#include "platform/win32/Win32Libraries.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32RestartDeletion.h"
#include "platform/win32/Win32ShellLauncher.h"
#include "platform/win32/Win32Shutdown.h"
#include "setup/InstallScript.h"
#include "setup/SetupPorts.h"
#include "support/MovedShellFolders.h"
#include "support/RegistrySandbox.h"
#include "support/TempFolder.h"

namespace zn::test {

// The installation script written as Setup.in beside SETUP.EXE. F2 gives a source name and a
// target below Dokumente, and %INSTDIR% in the registry line stands for the installation folder.
inline constexpr char kFixtureScript[] =
    "[InstallInfo]\r\n"
    "ApplicationName=Zentrova Test\r\n"
    "Publisher=Brightmoor Software\r\n"
    "Version=11.20\r\n"
    "DefaultTargetFolder=Zentrova Test\r\n"
    "DefaultUnistallFileName=entfernen.exe\r\n"
    "AppExeName=zentrova.exe\r\n"
    "UninstallName=Zentrova Test\r\n"
    "[ProgFiles]\r\n"
    "F0=zentrova.exe\r\n"
    "F1=tool.ex_\r\n"
    "F2=hilfe.txt;Dokumente\\hilfe.txt\r\n"
    "[Options]\r\n"
    "LicenceFile=lizenz.txt\r\n"
    "AutoRun=TRUE;Zentrova Test;zentrova.exe /auto\r\n"
    "AdditionalComment=Eine Beispieldatei zeigt, wie die Sicherung arbeitet.\r\n"
    "AdditionalOption=Beispieldatei installieren\r\n"
    "[AdditionalFiles]\r\n"
    "A0=beispiel.dat\r\n"
    "[CreateRegKeys]\r\n"
    "R0=HKCU\\Software\\Zentrova Test,Ort=%INSTDIR%\r\n"
    "[AddLink]\r\n"
    "DesktopLink=zentrova.exe,Zentrova Test\r\n"
    "ProgramGroup=Zentrova Test\r\n"
    "[ProgramGroupLink]\r\n"
    "L0=zentrova.exe,Zentrova Test\r\n"
    "L1=UNINSTALL,Zentrova Test entfernen\r\n";

class SetupProgramFixture {
 public:
  // The sandbox is declared first, so it is built before anything touches the registry and
  // destroyed last. With sandboxed false the real registry is used.
  explicit SetupProgramFixture(bool sandboxed = true)
      : sandbox_(sandboxed ? std::make_unique<RegistrySandbox>() : nullptr),
        real_(platform::Win32Platform()),
        folders_(real_.folders, real_.files, temp_.path(),
                 {{platform::ShellFolder::ProgramFiles, u"Programme"},
                  {platform::ShellFolder::CommonFiles, u"Gemeinsame Dateien"},
                  {platform::ShellFolder::Programs, u"Startmenü"},
                  {platform::ShellFolder::CommonPrograms, u"Startmenü Alle"},
                  {platform::ShellFolder::Desktop, u"Desktop"},
                  {platform::ShellFolder::CommonDesktop, u"Desktop Alle"}}),
        platform_(platform::Overridden(real_, {.folders = &folders_})),
        ports_{platform_, libraries_, restart_, launcher_, shutdown_} {
    // Every file the script names under ProgFiles, AdditionalFiles and the licence option is
    // written, so the installer finds each of them.
    temp_.Write(u"Quelle\\Setup.in", kFixtureScript);
    temp_.Write(u"Quelle\\SETUP.EXE", "setup program");
    temp_.Write(u"Quelle\\zentrova.exe", "main program");
    temp_.Write(u"Quelle\\tool.ex_", "tool");
    temp_.Write(u"Quelle\\hilfe.txt", "Hilfe");
    temp_.Write(u"Quelle\\beispiel.dat", "Beispiel");
    temp_.Write(u"Quelle\\lizenz.txt", "Lizenzbedingungen der Zentrova Test\r\n");
  }

  // The test script as the installer reads it beside SETUP.EXE.
  std::optional<setup::InstallScript> Script() {
    // The script is loaded from the path ScriptPathOf gives for SETUP.EXE, the way the installer
    // loads it.
    return setup::LoadInstallScript(platform_, setup::ScriptPathOf(SetupProgram()));
  }
  std::u16string SetupProgram() const { return temp_ / u"Quelle\\SETUP.EXE"; }
  std::u16string Folder(platform::ShellFolder folder) { return folders_.Path(folder); }
  platform::Platform& Platform() { return platform_; }
  setup::SetupPorts& Ports() { return ports_; }
  const TempFolder& Temp() const { return temp_; }

 private:
  std::unique_ptr<RegistrySandbox> sandbox_;
  TempFolder temp_;
  platform::Platform& real_;
  // Maps ProgramFiles, CommonFiles, both program-menu folders and both desktops to named folders
  // below the temporary folder.
  MovedShellFolders folders_;
  // Only the folders are overridden; the files, registry and shell are the real ones.
  platform::Platform platform_;
  platform::Win32Libraries libraries_;
  platform::Win32RestartDeletion restart_;
  platform::Win32ShellLauncher launcher_;
  platform::Win32Shutdown shutdown_;
  setup::SetupPorts ports_;
};

}  // namespace zn::test
