#pragma once
// A restore of a backup of the profile "Outlook" (Outlook 2016, layout 11) into the profile
// "Outlook" of this computer, over a given platform: the session, the report with a recording
// observer, scripted folder choices, and backups written with our own archive writer.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ProfileFixture.h"
#include "backup/BackupReport.h"
#include "backup/RunObserver.h"
#include "platform/Platform.h"
#include "restore/RestoreArchive.h"
#include "restore/RestoreArchiveEvents.h"
#include "restore/RestoreContext.h"
#include "restore/RestoreSession.h"

namespace zn::test {

class RecordingObserver : public backup::RunObserver {
 public:
  void ElementPicture(std::u16string_view key, int picture) override {
    pictures[std::u16string(key)] = picture;
  }
  std::map<std::u16string, int> pictures;
};

class ScriptedFolders : public restore::FolderChooser {
 public:
  std::u16string ChooseFolder(std::u16string_view title, std::u16string_view startFolder) override {
    asked.emplace_back(title, startFolder);
    return answer;
  }
  std::u16string answer;  // empty: the user cancels
  std::vector<std::pair<std::u16string, std::u16string>> asked;
};

using Entries = std::vector<std::pair<std::u16string, std::string>>;

struct BackupContent {
  Entries prefs = {};  // entries of "zntprefs.zip"
  Entries outer = {};  // further entries of the backup itself
  std::string password = {};
};

inline constexpr char16_t kBackupFolder[] = u"C:\\Sicherung\\";
inline constexpr char16_t kProfilesRoot[] = u"Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles";

class RestoreFixture {
 public:
  explicit RestoreFixture(platform::Platform& platform);

  // Writes the backup (archivePath) and opens its inner settings archive.
  bool WriteAndOpen(const BackupContent& content);

  // A file with its folders.
  void PutFile(std::u16string_view path, std::string_view bytes);

  std::u16string Target() const;  // the target profile's key
  std::u16string Staged() const;  // the staged profile's key
  std::u16string TargetAccounts() const;
  // Whether the report holds the line (exactly).
  bool Reported(std::u16string_view line) const;
  // Whether any line of the report holds the text.
  bool ReportMentions(std::u16string_view text) const;
  std::vector<std::u16string> Subkeys(std::u16string_view key) const;
  bool KeyExists(std::u16string_view key) const;
  std::optional<platform::RegValue> Value(std::u16string_view key, std::u16string_view name) const;

  platform::Platform& platform;
  restore::RestoreSession session;
  RecordingObserver observer;
  backup::BackupReport report{observer};
  ScriptedFolders folders;
  restore::RestoreContext run{platform, session, report, observer, folders};
  restore::RestoreArchiveEvents events{run};
  restore::RestoreArchive archive{run, events};
};

// UTF-16LE bytes with byte-order mark, as the backup writes the password list.
std::string Utf16File(std::u16string_view text);
// Hex of the UTF-16LE bytes of a text with its NUL, upper case (a binary address in JUNK.PUID).
std::u16string HexText(std::u16string_view text);
std::u16string HexOfBytes(const Bytes& bytes);

}  // namespace zn::test
