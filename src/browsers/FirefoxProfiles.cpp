#include "browsers/FirefoxProfiles.h"

#include <algorithm>

#include "browsers/DatabaseCopy.h"
#include "foundation/IniFileBytes.h"
#include "foundation/IniText.h"
#include "foundation/Paths.h"
#include "text/Case.h"
#include "text/Numbers.h"
#include "text/Utf.h"

namespace zn::browsers {

namespace {

struct FirefoxProfile {
  std::u16string name, path, isRelative, isDefault;  // path as written
};

std::u16string Backslashes(std::u16string text) {
  std::replace(text.begin(), text.end(), u'/', u'\\');
  return text;
}

// Firefox writes profiles.ini in UTF-8 without a byte-order mark; other files keep the rules of
// the INI component.
foundation::IniText LoadIni(platform::Platform& platform, std::u16string_view path) {
  std::string bytes;
  if (platform.files.ReadAll(path, bytes) != 0) return foundation::IniText();
  std::u16string utf8 = text::FromUtf8(bytes);
  if (text::ToUtf8(utf8) == bytes) return foundation::IniText(utf8);
  return foundation::IniText(foundation::DecodeIniFile(bytes, platform.codePage).text);
}

std::vector<FirefoxProfile> ReadProfiles(platform::Platform& platform, std::u16string_view profilesIni) {
  foundation::IniText ini = LoadIni(platform, profilesIni);
  std::vector<FirefoxProfile> profiles;
  for (int n = 0;; ++n) {
    std::u16string section = u"Profile" + text::IntText(n);
    if (ini.Keys(section).empty()) break;
    auto get = [&](std::u16string_view key) { return ini.Get(section, key).value_or(u""); };
    profiles.push_back({get(u"Name"), get(u"Path"), get(u"IsRelative"), get(u"Default")});
  }
  return profiles;
}

std::u16string FolderOf(platform::Platform& platform, std::u16string_view profilesIni,
                        const FirefoxProfile& p) {
  const std::u16string iniFolder(profilesIni.substr(0, profilesIni.find_last_of(u'\\') + 1));
  const std::u16string folder = p.isRelative == u"1" ? iniFolder + Backslashes(p.path) : Backslashes(p.path);
  return foundation::ExpandPath(platform.system, folder, true);
}

}  // namespace

std::u16string FirefoxFolder(platform::Platform& platform) {
  return foundation::WithBackslash(platform.folders.Path(platform::ShellFolder::RoamingAppData)) +
         u"Mozilla\\Firefox\\";
}

std::u16string FirefoxProfilesIni(platform::Platform& platform) {
  return FirefoxFolder(platform) + u"profiles.ini";
}

std::vector<FirefoxProfileName> FirefoxProfileNames(platform::Platform& platform,
                                                    std::u16string_view profilesIni) {
  std::vector<FirefoxProfileName> names;
  for (const auto& p : ReadProfiles(platform, profilesIni))
    names.push_back({p.name, p.path, FolderOf(platform, profilesIni, p)});
  return names;
}

std::vector<std::u16string> FirefoxProfileList(platform::Platform& platform, std::u16string_view profilesIni,
                                               std::u16string_view separator) {
  std::vector<std::u16string> lines;
  const std::u16string sep(separator);
  for (const auto& p : ReadProfiles(platform, profilesIni)) {
    lines.push_back(p.name + sep + Backslashes(p.path) + sep + p.isRelative + sep + p.isDefault);
  }
  return lines;
}

std::vector<std::u16string> FirefoxProfileFolders(platform::Platform& platform,
                                                  std::u16string_view profilesIni) {
  std::vector<std::u16string> folders;
  for (const auto& p : ReadProfiles(platform, profilesIni)) {
    const std::u16string folder = FolderOf(platform, profilesIni, p);
    bool known = std::any_of(folders.begin(), folders.end(),
                             [&](const std::u16string& f) { return text::EqualsNoCase(f, folder); });
    if (!folder.empty() && !known) folders.push_back(folder);
  }
  return folders;
}

std::vector<std::u16string> FirefoxProfileFiles(platform::Platform& platform, std::u16string_view profilesIni,
                                                bool copyPlaces) {
  std::vector<std::u16string> list;
  for (const auto& folder : FirefoxProfileFolders(platform, profilesIni)) {
    const std::u16string places = folder + kPlacesDatabase;
    if (!platform.files.FileExists(places)) {
      list.push_back(folder);
    } else if (!copyPlaces) {
      list.push_back(places);
    } else {
      bool copied = CopyDatabase(platform.files, places, places + kCopySuffix);
      list.push_back(copied ? places + kCopySuffix : folder);
    }
  }
  return list;
}

}  // namespace zn::browsers
