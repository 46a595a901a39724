/*
 * Turns the install script's INI text into an InstallScript and splits its compound option
 * strings. LoadInstallScript reads and decodes the file and hands the text to ReadInstallScript,
 * which copies each known key into its field. The Parse functions split the AutoRun option and
 * link entries when asked. ScriptPathOf finds the script beside the setup program.
 */
#include "setup/InstallScript.h"

#include "foundation/IniFileBytes.h"
#include "text/Case.h"
#include "text/Trim.h"

namespace zn::setup {

namespace {

// Keeps only the values of a section, in the order Entries yields them; the keys are dropped, so
// list sections may use any key names.
std::vector<std::u16string> Values(const foundation::IniText& ini, std::u16string_view section) {
  std::vector<std::u16string> values;
  for (auto& [key, value] : ini.Entries(section)) values.push_back(value);
  return values;
}

// Removes only plain spaces; tabs stay.
std::u16string WithoutBlanks(std::u16string text) {
  std::erase(text, u' ');
  return text;
}

}  // namespace

InstallScript ReadInstallScript(const foundation::IniText& ini) {
  // A missing key and an empty value both give an empty string, so no field can tell them apart.
  auto get = [&](std::u16string_view section, std::u16string_view key) {
    return ini.Get(section, key).value_or(u"");
  };
  InstallScript s;
  s.applicationName = get(u"InstallInfo", u"ApplicationName");
  s.publisher = get(u"InstallInfo", u"Publisher");
  s.comment = get(u"InstallInfo", u"Comment");
  s.version = get(u"InstallInfo", u"Version");
  s.website = get(u"InstallInfo", u"Website");
  s.defaultTargetFolder = get(u"InstallInfo", u"DefaultTargetFolder");
  s.uninstallFileName = get(u"InstallInfo", u"DefaultUnistallFileName");
  s.appExeName = get(u"InstallInfo", u"AppExeName");
  s.iconFile = get(u"InstallInfo", u"IconFile");
  if (s.iconFile.empty()) s.iconFile = s.appExeName;
  s.helpFile = get(u"InstallInfo", u"HelpFile");
  s.uninstallName = WithoutBlanks(get(u"InstallInfo", u"UninstallName"));

  s.progFiles = Values(ini, u"ProgFiles");
  s.additionalFiles = Values(ini, u"AdditionalFiles");
  // Unlike the other list sections, the keys are kept here, because each key is the file name and
  // its value the target folder.
  s.copyDestinations = ini.Entries(u"CopyDestination");

  s.licenceFile = get(u"Options", u"LicenceFile");
  s.updateRegKey = get(u"Options", u"UpdateRegKey");
  s.autoRun = get(u"Options", u"AutoRun");
  s.additionalComment = get(u"Options", u"AdditionalComment");
  s.additionalOption = get(u"Options", u"AdditionalOption");
  s.additionalInfoFile = get(u"Options", u"AdditionalInfoFile");

  s.createRegKeys = Values(ini, u"CreateRegKeys");
  s.desktopLink = get(u"AddLink", u"DesktopLink");
  s.startMenuLink = get(u"AddLink", u"StartMenuLink");
  s.programGroup = get(u"AddLink", u"ProgramGroup");
  s.programGroupLinks = Values(ini, u"ProgramGroupLink");
  s.uninstallRegKeys = Values(ini, u"UninstallRegKeys");
  s.uninstallLibs = Values(ini, u"UninstallLibs");

  s.installExe = get(u"AutoRun", u"InstallExe");
  s.uninstallExe = get(u"AutoRun", u"UninstallExe");
  s.uninstallLib = get(u"AutoRun", u"UninstallLib");
  return s;
}

std::optional<InstallScript> LoadInstallScript(platform::Platform& platform, std::u16string_view path) {
  std::string bytes;
  // Any nonzero status from ReadAll counts as unreadable; the bytes are decoded with the
  // platform's code page.
  if (platform.files.ReadAll(path, bytes) != 0) return std::nullopt;
  auto decoded = foundation::DecodeIniFile(bytes, platform.codePage);
  return ReadInstallScript(foundation::IniText(decoded.text));
}

std::u16string ScriptPathOf(std::u16string_view programPath) {
  auto slash = programPath.rfind(u'\\');
  auto dot = programPath.rfind(u'.');
  // A dot counts as an extension only after the last backslash: "C:\a.b\setup" gives
  // "C:\a.b\setup.in", and "C:\x\SETUP.EXE" gives "C:\x\SETUP.in".
  bool hasExtension = dot != std::u16string_view::npos && (slash == std::u16string_view::npos || dot > slash);
  return std::u16string(hasExtension ? programPath.substr(0, dot) : programPath) + u".in";
}

AutoRunOption ParseAutoRun(std::u16string_view option) {
  AutoRunOption result;
  auto first = option.find(u';');
  // The flag is compared without case; with no semicolon the whole text is the flag, and name and
  // command stay empty.
  result.offered = text::EqualsNoCase(option.substr(0, first), u"TRUE");
  if (first == std::u16string_view::npos) return result;
  auto rest = option.substr(first + 1);
  auto second = rest.find(u';');
  result.valueName = std::u16string(rest.substr(0, second));
  // Only the command is trimmed: "TRUE;MyApp; app.exe /min" gives offered, "MyApp" and "app.exe
  // /min".
  if (second != std::u16string_view::npos) result.command = text::Trim(rest.substr(second + 1));
  return result;
}

std::optional<LinkEntry> ParseLinkEntry(std::u16string_view entry) {
  // Splits at the first comma, so the link name may hold commas but the target cannot; an entry
  // without a comma gives nullopt.
  auto comma = entry.find(u',');
  if (comma == std::u16string_view::npos) return std::nullopt;
  return LinkEntry{std::u16string(entry.substr(0, comma)), std::u16string(entry.substr(comma + 1))};
}

}  // namespace zn::setup
