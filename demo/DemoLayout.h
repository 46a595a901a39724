#pragma once
// Where the demo environment puts things: the user's folders as the system names them, and the
// demo's own folder for the backups and the task file.

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace zn::demo {

// A file that the Linux side makes before the environment is written: PST-like data files of a
// share of the total size, and the SQLite databases of the Firefox profiles.
struct PreparedFile {
  enum class Kind { DataFile, Sqlite };
  Kind kind;
  int share;  // percent of the total size of the data files; 0 for databases
  std::u16string path;
};

struct DemoLayout {
  std::u16string root;                                                // the demo's folder, trailing backslash
  std::u16string documents, roaming, local, favorites, programFiles;  // trailing backslash

  std::u16string DataFolder() const { return documents + u"Outlook-Dateien\\"; }
  std::u16string OstFolder() const { return local + u"Microsoft\\Outlook\\"; }
  std::u16string BackupFolder() const { return root + u"Sicherungen\\"; }
  std::u16string TempFolder() const { return root + u"Temp\\"; }
  std::u16string TaskFile() const;
  std::u16string OutlookExe() const {
    return programFiles + u"Microsoft Office\\root\\Office16\\OUTLOOK.EXE";
  }
  std::u16string FirefoxFolder() const { return roaming + u"Mozilla\\Firefox\\"; }
  std::u16string ChromeUserData() const { return local + u"Google\\Chrome\\User Data\\"; }

  // The profiles' data files (default store of "Büro" first) and the Firefox databases.
  std::vector<PreparedFile> PreparedFiles() const;
};

// The layout of this user, with the demo's folder at root.
DemoLayout LayoutOf(platform::Platform& platform, std::u16string_view root);

// The mail profiles and their data files.
inline constexpr char16_t kOfficeProfile[] = u"Büro";
inline constexpr char16_t kPrivateProfile[] = u"Privat";
inline constexpr char16_t kOfficePst[] = u"anna.mueller@muster-gmbh.de.pst";
inline constexpr char16_t kProjectsPst[] = u"Projekte 2025.pst";
inline constexpr char16_t kArchivePst[] = u"Archiv.pst";
inline constexpr char16_t kPrivatePst[] = u"Privat.pst";
inline constexpr char16_t kPrivateOst[] = u"anna.privat@web.de.ost";

// The Firefox profile folders below Profiles\.
inline constexpr char16_t kFirefoxProfiles[2][32] = {u"k3x9w2qa.default-release", u"p7m4c1zt.Arbeit"};

}  // namespace zn::demo
