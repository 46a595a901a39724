/*
 * Writes and reads the uninstall information file. UninstallInfoText builds the INI text section
 * by section, and WriteUninstallInfo encodes it as ANSI in the platform code page.
 * ReadUninstallInfo decodes the file and fills an UninstallInfo. Files, links and registry entries
 * keep their numbers through a write and a read, while paths and libraries are renumbered.
 */
#include "setup/UninstallInfo.h"

#include <cstdio>

#include "foundation/IniFileBytes.h"
#include "foundation/IniText.h"
#include "text/Utf.h"

namespace zn::setup {

namespace {

std::u16string Number(int n) {
  return text::FromUtf8(std::to_string(n));
}

std::u16string TimeStamp(const platform::DateTime& t) {
  char buffer[32];
  // The month comes before the day; each field is padded to two digits and the year to four.
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year, t.hour,
                t.minute, t.second);
  return text::FromUtf8(buffer);
}

// Collects the file's text, ending every line with \r\n.
class Lines {
 public:
  void Add(std::u16string_view line) { text_.append(line).append(u"\r\n"); }
  void Section(std::u16string_view name) {
    std::u16string line(u"[");
    Add(line.append(name).append(u"]"));
  }
  void Entry(std::u16string_view key, std::u16string_view value) {
    Add(std::u16string(key) + u"=" + std::u16string(value));
  }
  // The number each entry carries becomes the key suffix, so numbers read from a file are written
  // back unchanged.
  void Numbered(std::u16string_view prefix, const std::vector<std::pair<int, std::u16string>>& entries) {
    for (const auto& [n, value] : entries) Entry(std::u16string(prefix) + Number(n), value);
  }
  const std::u16string& Text() const { return text_; }

 private:
  std::u16string text_;
};

std::vector<std::pair<int, std::u16string>> NumberedEntries(const foundation::IniText& ini,
                                                            std::u16string_view section,
                                                            std::u16string_view prefix) {
  std::vector<std::pair<int, std::u16string>> entries;
  for (auto& [key, value] : ini.Entries(section)) {
    // The prefix is not compared, only its length skipped: with prefix "F", both "F12" and "X12"
    // give 12, and "F" alone gives 0.
    std::u16string digits = key.size() > prefix.size() ? key.substr(prefix.size()) : u"";
    int n = 0;
    // Non-digits are passed over rather than ending the number, so "1a2" gives 12. Once n reaches
    // 100000, further digits are ignored, which keeps n within int.
    for (char16_t c : digits) n = (c >= u'0' && c <= u'9' && n < 100000) ? n * 10 + (c - u'0') : n;
    entries.emplace_back(n, value);
  }
  return entries;
}

std::vector<std::u16string> ValuesOf(const std::vector<std::pair<int, std::u16string>>& entries) {
  std::vector<std::u16string> values;
  for (const auto& entry : entries) values.push_back(entry.second);
  return values;
}

}  // namespace

std::u16string UninstallInfoText(const UninstallInfo& info, const platform::DateTime& now) {
  Lines out;
  out.Add(u"; " + info.applicationName + u" Deinstallationsinformation");
  out.Add(u";");
  out.Add(u"; Erstellt: " + TimeStamp(now));
  out.Add(u";");
  out.Add(u"; Löschen Sie auf keinen Fall diese Datei!");
  out.Add(u";");
  out.Add(u"");
  out.Section(u"InstallInfo");
  out.Entry(u"InstPath", info.instPath);
  out.Entry(u"ApplicationName", info.applicationName);
  out.Entry(u"StartMenuFolder", info.startMenuFolder);
  out.Add(u"");
  out.Section(u"UnInstallFiles");
  out.Numbered(u"F", info.files);
  out.Add(u"");
  out.Section(u"UnInstallLinks");
  out.Numbered(u"SL", info.links);
  out.Add(u"");
  out.Section(u"UnInstallPaths");
  // Paths are numbered by position from UP0, not by any stored number.
  for (size_t i = 0; i < info.paths.size(); ++i) out.Entry(u"UP" + Number(int(i)), info.paths[i]);
  out.Add(u"");
  out.Section(u"UnInstallRegistrySettings");
  out.Numbered(u"VAL", info.registry);
  out.Add(u"");
  out.Section(u"UninstallLibs");
  // Library keys start at VAL10 and count up; reading drops these numbers again.
  for (size_t i = 0; i < info.libs.size(); ++i) out.Entry(u"VAL" + Number(10 + int(i)), info.libs[i]);
  out.Add(u"");
  out.Section(u"UnInstallAutoRun");
  out.Entry(u"UninstallExe", info.uninstallExe);
  out.Entry(u"UninstallLib", info.uninstallLib);
  out.Add(u"");
  return out.Text();
}

uint32_t WriteUninstallInfo(platform::Platform& platform, std::u16string_view path,
                            const UninstallInfo& info) {
  // The current time goes into the header comment; the caller gets whatever WriteAll returns.
  auto bytes = foundation::EncodeIniFile(UninstallInfoText(info, platform.locale.Now()),
                                         foundation::IniEncoding::Ansi, platform.codePage);
  return platform.files.WriteAll(path, bytes);
}

UninstallInfo ReadUninstallInfo(platform::Platform& platform, std::u16string_view path) {
  UninstallInfo info;
  std::string bytes;
  // An unreadable file gives an empty UninstallInfo, with every field blank and every list empty.
  if (platform.files.ReadAll(path, bytes) != 0) return info;
  foundation::IniText ini(foundation::DecodeIniFile(bytes, platform.codePage).text);
  auto get = [&](std::u16string_view section, std::u16string_view key) {
    return ini.Get(section, key).value_or(u"");
  };
  info.instPath = get(u"InstallInfo", u"InstPath");
  info.applicationName = get(u"InstallInfo", u"ApplicationName");
  info.startMenuFolder = get(u"InstallInfo", u"StartMenuFolder");
  info.files = NumberedEntries(ini, u"UnInstallFiles", u"F");
  info.links = NumberedEntries(ini, u"UnInstallLinks", u"SL");
  // Paths and libraries keep only their values, in the order Entries gives.
  info.paths = ValuesOf(NumberedEntries(ini, u"UnInstallPaths", u"UP"));
  info.registry = NumberedEntries(ini, u"UnInstallRegistrySettings", u"VAL");
  info.libs = ValuesOf(NumberedEntries(ini, u"UninstallLibs", u"VAL"));
  info.uninstallExe = get(u"UnInstallAutoRun", u"UninstallExe");
  info.uninstallLib = get(u"UnInstallAutoRun", u"UninstallLib");
  return info;
}

}  // namespace zn::setup
