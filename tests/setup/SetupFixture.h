/*
 * Builds the installer's and uninstaller's surroundings in memory: a FakePlatform holding
 * SETUP.EXE on D: and the shell folders that links are written to. The platform's shell is swapped
 * for LinkFileShell, so saved shortcuts become small files that later steps can find and delete.
 * Library registration and deletions at restart are only recorded. Members are built in
 * declaration order: the shell needs fake.files, the platform needs the shell, and ports needs all
 * of them. Install runs the installation with those ports and the progress log; StepLog stands
 * ready for the uninstaller's observer.
 */
#pragma once
// The installer and uninstaller over the in-memory platform: a setup folder on drive D: with
// its script and files, link files that exist as files, and recording stand-ins for libraries
// and deletions at restart.

#include <string>
#include <vector>

#include "setup/InstallRun.h"
#include "setup/SetupPorts.h"
#include "setup/UninstallRun.h"
#include "support/FakePlatform.h"
#include "support/FakeShellLauncher.h"
#include "support/ProgramFakes.h"
#include "text/Case.h"

namespace zn::test {

// Records each call instead of loading a library and reports every call as successful.
// Registration and unregistration go to separate lists, and cleanups are kept as
// "library;function".
class RecordingLibraries : public platform::Libraries {
 public:
  std::vector<std::u16string> registered, unregistered, cleanups;
  bool CallServerRegistration(std::u16string_view library, bool registerServer) override {
    (registerServer ? registered : unregistered).emplace_back(library);
    return true;
  }
  bool RunCleanupFunction(std::u16string_view library, std::u16string_view function) override {
    cleanups.push_back(std::u16string(library) + u";" + std::u16string(function));
    return true;
  }
};

class RecordingRestartDeletion : public platform::RestartDeletion {
 public:
  std::vector<std::u16string> paths;
  bool DeleteAtRestart(std::u16string_view path) override {
    paths.emplace_back(path);
    return true;
  }
  // Compares without regard to case.
  bool Has(std::u16string_view path) const {
    for (const auto& p : paths)
      if (text::EqualsNoCase(p, path)) return true;
    return false;
  }
};

// Shortcuts saved as small files, so that they can be found and deleted like the real ones.
class LinkFileShell : public FakeShell {
 public:
  explicit LinkFileShell(MemoryFileSystem& files) : files_(files) {}
  bool SaveShortcut(const platform::Shortcut& link, std::u16string_view path) override {
    // The link file is written only when the base shell accepted the shortcut, and its content is
    // the single byte "L". A WriteAll result of 0 counts as success.
    if (!FakeShell::SaveShortcut(link, path)) return false;
    return files_.WriteAll(path, "L") == 0;
  }

 private:
  MemoryFileSystem& files_;
};

class ProgressLog : public setup::InstallObserver {
 public:
  // Each progress call is kept as a percent and action pair, in order.
  std::vector<std::pair<int, std::u16string>> steps;
  // Counts message pumps, so a test can see that the installer let the window breathe during its
  // work.
  int pumps = 0;
  void Progress(int percent, std::u16string_view action) override { steps.emplace_back(percent, action); }
  void HandleMessages() override { ++pumps; }
};

class StepLog : public setup::UninstallObserver {
 public:
  // Events read like "start 3", "mark 3" or "skip 4". A step marked with a cross is logged as
  // "cross", any other as "mark".
  std::vector<std::u16string> events;
  void StepStarted(int step) override { events.push_back(u"start " + Digit(step)); }
  void StepDone(int step, bool cross) override {
    events.push_back((cross ? u"cross " : u"mark ") + Digit(step));
  }
  void StepSkipped(int step) override { events.push_back(u"skip " + Digit(step)); }
  void HandleMessages() override {}

 private:
  // Gives one character from u'0' + n, which reads as a digit for steps 0 to 9.
  static std::u16string Digit(int n) { return std::u16string(1, char16_t(u'0' + n)); }
};

inline constexpr char16_t kSetupFolder[] = u"D:\\Setup\\";
inline constexpr char16_t kSetupProgram[] = u"D:\\Setup\\SETUP.EXE";
inline constexpr char16_t kInstallFolder[] = u"C:\\Program Files\\Zentrova";

class SetupFixture {
 public:
  // The setup program and the five shell folders exist before any test, so link and program-file
  // writes find their parent folders.
  SetupFixture() {
    fake.files.AddFile(kSetupProgram, "MZ setup");
    fake.files.AddFolder(fake.folders.paths[platform::ShellFolder::Programs]);
    fake.files.AddFolder(fake.folders.paths[platform::ShellFolder::CommonPrograms]);
    fake.files.AddFolder(fake.folders.paths[platform::ShellFolder::Desktop]);
    fake.files.AddFolder(fake.folders.paths[platform::ShellFolder::CommonDesktop]);
    fake.files.AddFolder(fake.folders.paths[platform::ShellFolder::ProgramFiles]);
  }

  void AddSetupFile(std::u16string_view name, std::string_view bytes = "data") {
    fake.files.AddFile(std::u16string(kSetupFolder) + std::u16string(name), bytes);
  }

  setup::InstallResult Install(const setup::InstallScript& script, setup::InstallChoices choices) {
    return setup::RunInstallation(ports, script, choices, kSetupProgram, progress);
  }

  // Sets only the target folder and the program group; every other choice keeps its default.
  static setup::InstallChoices DefaultChoices() {
    setup::InstallChoices choices;
    choices.targetFolder = kInstallFolder;
    choices.programGroup = u"Zentrova";
    return choices;
  }

  std::u16string Installed(std::u16string_view name) const {
    return std::u16string(kInstallFolder) + u"\\" + std::u16string(name);
  }

  FakePlatform fake;
  LinkFileShell shell{fake.files};
  platform::Platform platform = platform::Overridden(fake.platform, {.shell = &shell});
  RecordingLibraries libraries;
  RecordingRestartDeletion restart;
  FakeShellLauncher launcher;
  RefusedShutdown shutdown;
  setup::SetupPorts ports{platform, libraries, restart, launcher, shutdown};
  ProgressLog progress;
  StepLog steps;
};

}  // namespace zn::test
