/*
 * Bundles one instance of every platform service into a single platform::Platform, so a test
 * builds one FakePlatform and hands its platform member to the code under test. The registry,
 * files and streams keep their state in memory. The other fakes answer from public fields that a
 * test sets beforehand, and they record the calls they receive in vectors and counters that a test
 * reads afterwards. Streams and files share one store, so bytes written by either side are visible
 * to the other.
 */
#pragma once
// A whole platform in memory for native tests: the in-memory registry and file system and small
// scripted stand-ins for the rest. Tests set the fields they care about. Cryptography is the real
// adapter of the build (OpenSSL natively, CNG on Windows).

#include <map>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/memory/MemoryRegistry.h"
#include "platform/portable/Windows1252.h"
#include "support/FakeDpapi.h"
#include "support/FakeProcessControl.h"
#include "support/FakeVersionResources.h"
#include "support/MemoryFileStreams.h"
#include "support/MemoryFileSystem.h"
#include "support/ScriptedPrompter.h"

#ifdef _WIN32
#include "platform/win32/Win32Crypto.h"
#else
#include "platform/openssl/OpenSslCrypto.h"
#endif

namespace zn::test {

#ifdef _WIN32
using BuildCrypto = platform::Win32Crypto;
#else
using BuildCrypto = platform::OpenSslCrypto;
#endif

class FakeVolumes : public platform::Volumes {
 public:
  struct Drive {
    platform::VolumeInfo info;
    platform::DriveKind kind = platform::DriveKind::Fixed;
    uint64_t freeBytes = 0;
  };
  std::map<char16_t, Drive> drives;  // by upper-case letter
  // Remote paths that ConnectNetworkDrive accepts, and the connections made.
  std::vector<std::u16string> reachableShares;
  std::vector<std::pair<std::u16string, std::u16string>> connections;

  uint64_t FreeBytes(std::u16string_view path) override;
  std::optional<platform::VolumeInfo> Information(std::u16string_view root) override;
  platform::DriveKind Kind(std::u16string_view root) override;
  std::vector<std::u16string> Drives() override;
  bool ConnectNetworkDrive(std::u16string_view localName, std::u16string_view remotePath) override;

 private:
  const Drive* Find(std::u16string_view path) const;
};

class FakeShellFolders : public platform::ShellFolders {
 public:
  std::map<platform::ShellFolder, std::u16string> paths{
      {platform::ShellFolder::Documents, u"C:\\Users\\Anna\\Documents"},
      {platform::ShellFolder::RoamingAppData, u"C:\\Users\\Anna\\AppData\\Roaming"},
      {platform::ShellFolder::LocalAppData, u"C:\\Users\\Anna\\AppData\\Local"},
      {platform::ShellFolder::Desktop, u"C:\\Users\\Anna\\Desktop"},
      {platform::ShellFolder::Favorites, u"C:\\Users\\Anna\\Favorites"},
      {platform::ShellFolder::Temp, u"C:\\Users\\Anna\\AppData\\Local\\Temp"},
      {platform::ShellFolder::Windows, u"C:\\Windows"},
      {platform::ShellFolder::System, u"C:\\Windows\\System32"},
      {platform::ShellFolder::ProgramFiles, u"C:\\Program Files"},
      {platform::ShellFolder::CommonAppData, u"C:\\ProgramData"},
      {platform::ShellFolder::CommonFiles, u"C:\\Program Files\\Common Files"},
      {platform::ShellFolder::Profile, u"C:\\Users\\Anna"},
      {platform::ShellFolder::Programs,
       u"C:\\Users\\Anna\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs"},
      {platform::ShellFolder::CommonPrograms, u"C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs"},
      {platform::ShellFolder::CommonDesktop, u"C:\\Users\\Public\\Desktop"},
  };
  // Uses operator[], so a folder missing from paths is inserted with an empty string and that
  // empty string is returned instead of a failure.
  std::u16string Path(platform::ShellFolder folder) override { return paths[folder]; }
};

class FakeShell : public platform::Shell {
 public:
  std::map<std::u16string, platform::Shortcut> shortcuts;
  std::vector<std::u16string> recycled;
  // Counts NotifyAssociationsChanged calls; nothing else in this class changes it.
  int associationNotices = 0;
  bool failSaves = false;

  bool SaveShortcut(const platform::Shortcut& link, std::u16string_view path) override;
  std::optional<platform::Shortcut> LoadShortcut(std::u16string_view path) override;
  bool DeleteToRecycleBin(std::u16string_view path) override;
  void NotifyAssociationsChanged() override { ++associationNotices; }
};

class FakeSystem : public platform::System {
 public:
  platform::OsVersion version{2, 10, 0, 19045, u""};
  bool wow64 = false;
  std::map<std::u16string, std::u16string> environment;  // names in upper case
  std::u16string commandLine = u"\"C:\\Program Files\\Zentrova\\zentrova.exe\"";
  std::u16string programPath = u"C:\\Program Files\\Zentrova\\zentrova.exe";
  // Every Pause appends its duration here and returns at once, so tests run without sleeping and
  // can check the requested delays in order.
  std::vector<uint32_t> pauses;

  platform::OsVersion Version() override { return version; }
  bool IsWow64() override { return wow64; }
  // Ignores the requested state and reports success exactly when wow64 is set, so a test without
  // it sees every redirection change fail.
  bool SetFsRedirection(bool) override { return wow64; }
  // IsUserAdmin and TokenListsAdministrators answer from separate fields, so a test can make them
  // disagree. Setting adminsInToken to std::nullopt makes the token query return no answer.
  bool admin = true;
  bool IsUserAdmin() override { return admin; }
  std::optional<bool> adminsInToken = true;
  std::optional<bool> TokenListsAdministrators() override { return adminsInToken; }
  std::u16string UserName() override { return u"Anna"; }
  std::optional<std::u16string> ExpandEnvironment(std::u16string_view text) override;
  std::u16string CommandLine() override { return commandLine; }
  std::u16string ProgramPath() override { return programPath; }
  void Pause(uint32_t milliseconds) override { pauses.push_back(milliseconds); }
  platform::ProcessPriority priority = platform::ProcessPriority::Normal;
  std::vector<platform::ProcessPriority> priorityChanges;
  platform::ProcessPriority OwnPriority() override { return priority; }
  // Always succeeds: the new value becomes what OwnPriority returns, and priorityChanges keeps
  // every request in order, including repeats of the current priority.
  bool SetOwnPriority(platform::ProcessPriority value) override {
    priority = value;
    priorityChanges.push_back(value);
    return true;
  }
};

// German conventions; file times are shown in UTC.
class FakeLocale : public platform::Locale {
 public:
  char16_t decimal = u',';
  std::u16string shortDate = u"dd.MM.yyyy";
  // Fixed, so Now returns the same moment on every call until a test replaces it.
  platform::DateTime now{2026, 12, 12, 10, 30, 0, 0};

  char16_t DecimalSeparator() override { return decimal; }
  std::u16string ShortDateFormat() override { return shortDate; }
  std::optional<platform::DateTime> LocalTimeOf(uint64_t fileTime) override;
  platform::DateTime Now() override { return now; }
};

class FakeProcesses : public platform::Processes {
 public:
  std::vector<std::u16string> started;
  int exitCode = 0;
  int Run(const std::u16string& commandLine, int, bool wait, uint32_t* processId) override;
};

// Member order matters here: streams takes files by reference, and platform takes every other
// member, so each is declared after what it uses. Members are constructed in declaration order and
// destroyed in reverse, which keeps every reference valid for the whole lifetime of its user.
struct FakePlatform {
  platform::MemoryRegistry registry;
  MemoryFileSystem files;
  MemoryFileStreams streams{files};
  FakeVolumes volumes;
  FakeShellFolders folders;
  FakeShell shell;
  FakeSystem system;
  FakeLocale locale;
  FakeProcesses processes;
  FakeProcessControl processControl;
  ScriptedPrompter prompter;
  platform::Windows1252 codePage;
  BuildCrypto crypto;
  FakeDpapi dpapi;
  FakeVersionResources versions;
  platform::Platform platform{registry,  files,          streams,  volumes,  folders, shell, system,  locale,
                              processes, processControl, prompter, codePage, crypto,  dpapi, versions};

  FakePlatform();
};

}  // namespace zn::test
