#pragma once
// The state of one restore: the backup and what its comment says of itself, this computer, the
// target profile, the user's choices and the outcome of the data-file step. The wizard (or the
// console) fills it; the run reads and records in it.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "outlook/MailProfile.h"
#include "outlook/OutlookInstall.h"
#include "platform/Platform.h"

namespace zn::restore {

enum class RestoreMode {
  Selective,       // chosen elements into a chosen profile
  WithoutOutlook,  // no Outlook here: the elements outside Outlook only
  ProfileImage,    // the whole profile 1:1 as it was saved
};

// One data file of the backup, as the comment lists it ("OutlookPST<n>").
struct DataFileItem {
  int index = 0;        // 0 is the backed-up profile's default data file
  std::u16string path;  // the original path, without long-path prefixes
  bool ticked = true;
};

struct RestoreSession {
  // The backup.
  std::u16string archivePath;
  std::string ZipPassword;  // in the code page; empty when the backup is not encrypted
  std::u16string comment;   // converted from the code page
  int VerBackupFile = 0;
  std::u16string BackupedOfficeVersion;  // "9" when the comment names none
  std::u16string BackupedProfile;
  // The backed-up user's folders, with trailing backslash.
  std::u16string savedUserFolder, savedAppDataFolder, savedLocalAppDataFolder, savedMyDocsFolder;
  bool bNoOstFilesInBackup = false;
  bool bEdgeChromeInBackup = false;
  bool oneToOne = false;                      // the backup holds the 1:1 profile image ("1x1")
  std::vector<std::u16string> mLinkFileList;  // "<target>><link>"
  std::vector<DataFileItem> dataFiles;

  // This computer.
  std::u16string cur;                  // the Outlook version in use ("16"); empty without Outlook
  std::u16string outlookNameAndBit;    // the report's "Outlook  : " ("Outlook ab 2016 (64 Bit)")
  std::u16string backedUpOutlookName;  // the report's "Backup   : " for the backed-up version
  std::u16string windowsText;
  std::u16string RegTreeToUse;  // the profile root of that version
  std::u16string AppDataPath, LocalAppDataPath, PersonalPath, UserProfileFolder;  // trailing backslash
  std::u16string ZNTempDir;   // the temp folder, trailing backslash
  std::u16string BackupPath;  // the backups' folder, trailing backslash; the restore log goes there
  bool bEdgeChromeInstalled = false;
  outlook::MailProfile ZNUFiles;  // the target profile with its targets

  // The choices.
  RestoreMode mode = RestoreMode::Selective;
  std::set<std::u16string> elements;  // status keys of the chosen elements ("Signaturen", ...)
  bool ignoreOwnFiles = false;        // "Liste ignorieren und Dateien nicht wiederherstellen"
  // The own files to restore, as "ZNTFILES.TMP" names them; empty: every one of the list.
  std::vector<std::u16string> ownFiles;
  bool deleteFavorites = false;  // "bestehende löschen" of the Internet Explorer favourites
  std::u16string dataFolder;     // when set, every data file goes there under its own name
  bool fullReport = false;

  // What the run leaves for the wizard.
  std::u16string strRestoreDate;
  bool PSTFilesCorrectInstalled = false, MainFileCopied = false, MainFileRenamed = false;
  bool importNk2 = false;
  std::u16string OStartOptions;
  bool accountPasswordsExtracted = false;  // the account line's tag 7

  bool Chosen(std::u16string_view key) const { return elements.count(std::u16string(key)) > 0; }
  int Cur() const;
  int BackupedVersion() const;
};

// What the comment says: layout version, Outlook version, profile, saved folders (expanded, with
// trailing backslash), data files, linked data files, OST and Edge flags.
void ReadBackupFacts(RestoreSession& session, std::u16string_view comment, platform::System& system);

// This user's folders, the temp folder, Windows, and the Outlook in use (Version 0: none) with its
// profile root. After ReadBackupFacts, also names the backed-up Outlook for the report.
void DescribeThisComputer(RestoreSession& session, platform::Platform& platform,
                          const outlook::TOutlookInstall& outlook);

// The target profile: its default data-file folder, its data files (not for the 1:1 image) and
// the places of the single Outlook elements.
void SetTargetProfile(RestoreSession& session, platform::Platform& platform, std::u16string_view profileName);

// Makes the target profile the one Outlook starts with: "DefaultProfile" at the Outlook key from
// Outlook 2013 on, else at the profile root.
void MakeDefaultProfile(const RestoreSession& session, platform::Platform& platform);

// A backed-up path moved to this user: the saved application-data, Documents and user folders
// replaced by this user's. Paths outside the saved user folder stay as they are.
std::u16string MapUserFolders(const RestoreSession& session, std::u16string_view path);

}  // namespace zn::restore
