/*
 * Finds Opera's install folder, major version and profile folder from registry values, a file
 * version resource and folder checks. OperaVersion builds on OperaInstallFolder, and
 * OperaProfileFolder uses the version to choose between two paths. One finds the classic profile
 * through the HTML handler command in the classes root; the other is the Chromium "Opera Stable"
 * folder under roaming application data. Missing data gives an empty string, 0 or a fixed fallback
 * path, never an error.
 */
#include "browsers/OperaLocations.h"

#include "foundation/Paths.h"
#include "foundation/RegistryHelpers.h"

namespace zn::browsers {

namespace {

using foundation::WithBackslash;

std::u16string RoamingFolder(platform::Platform& platform) {
  return WithBackslash(platform.folders.Path(platform::ShellFolder::RoamingAppData));
}

// The program that opens Opera's HTML documents: the default value of "Opera.HTML\shell\open\command"
// without its opening quotation mark, up to the closing one.
std::u16string ClassicOperaProgram(platform::Platform& platform) {
  foundation::RegistryHelpers registry(platform.registry, platform.system);
  std::u16string command =
      registry.ReadString(foundation::kRootClassesRoot, u"Opera.HTML\\shell\\open\\command", u"");
  if (command.empty()) return {};
  // Drops the first character as the opening quote and keeps the text up to the next quote. For
  // "\"C:\Opera\opera.exe\" \"%1\"" this gives C:\Opera\opera.exe. Without a closing quote the
  // whole rest is kept.
  command.erase(0, 1);
  return command.substr(0, command.find(u'"'));
}

std::u16string ClassicProfileFolder(platform::Platform& platform) {
  std::u16string program = ClassicOperaProgram(platform);
  std::u16string name;
  if (!program.empty() && platform.files.FileExists(program)) {
    // The program's folder without trailing backslash, then its last component. For C:\Program
    // Files\Opera\opera.exe the name is "Opera", so the profile checked is the roaming folder plus
    // "Opera\Opera\".
    std::u16string folder = foundation::WithoutBackslash(program.substr(0, program.find_last_of(u'\\') + 1));
    name = folder.substr(folder.find_last_of(u'\\') + 1);
  }
  // Without a program folder name the Opera folder itself is not a profile.
  std::u16string profile = WithBackslash(RoamingFolder(platform) + u"Opera\\" + name);
  if (!name.empty() && platform.files.FolderExists(profile)) return profile;
  return RoamingFolder(platform) + u"Opera\\Opera\\profile\\";
}

}  // namespace

std::u16string OperaInstallFolder(platform::Platform& platform) {
  foundation::RegistryHelpers registry(platform.registry, platform.system);
  constexpr char16_t kKey[] = u"Software\\Opera Software";
  // The current-user values are tried in this order; the first that is not empty and names an
  // existing folder wins. The local-machine fallback is returned without any check.
  for (const char16_t* value : {u"Last Stable Install Path", u"Last Install Path"}) {
    std::u16string folder = registry.ReadString(foundation::kRootCurrentUser, kKey, value);
    if (!folder.empty() && platform.files.FolderExists(folder)) return folder;
  }
  return registry.ReadString(foundation::kRootLocalMachine, kKey, u"Last Directory3");
}

int OperaVersion(platform::Platform& platform) {
  std::u16string folder = OperaInstallFolder(platform);
  if (folder.empty()) return 0;
  folder = WithBackslash(folder);
  std::u16string program = folder + u"launcher.exe";
  if (!platform.files.FileExists(program)) program = folder + u"Opera.exe";
  auto version = platform.versions.FixedFileVersion(program);
  // No version information gives 0, which callers treat as the classic Opera.
  return version ? version->major : 0;
}

std::u16string OperaProfileFolder(platform::Platform& platform, int version) {
  // If OperaVersion also gives 0, the version is at most 14 and the classic lookup runs.
  if (version == 0) version = OperaVersion(platform);
  if (version <= kLastClassicOpera) return ClassicProfileFolder(platform);
  std::u16string stable = RoamingFolder(platform) + u"Opera Software\\Opera Stable\\";
  // The "Default" subfolder is preferred when it exists, else the "Opera Stable" folder itself.
  if (platform.files.FolderExists(stable + u"Default\\")) return stable + u"Default\\";
  return stable;
}

}  // namespace zn::browsers
