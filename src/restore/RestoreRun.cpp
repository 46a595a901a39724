/*
 * Runs one restore. RunRestore first opens the backup and stops before any change on a missing or
 * wrong password or on a drive lacking room for the planned data files. It then writes the report
 * header and works through fixed steps: staging the profile from the prefs archive, the profile
 * image, data files, then, only if the prefs archive opens, accounts, Outlook elements, options,
 * junk mail, Office and browser elements, and finally favourites and own files. events.Going() is
 * asked between steps, and a cancelled run still finishes with its report line. Tick, driven by
 * archive progress, saves the log at most once per interval.
 */
#include "restore/RestoreRun.h"

#include "archive/EntryName.h"
#include "backup/ArchiveMetadata.h"
#include "backup/BackupArchive.h"
#include "foundation/DateFormat.h"
#include "foundation/SizeFormat.h"
#include "restore/BrowserElementRestores.h"
#include "restore/DataFileRestore.h"
#include "restore/ElementRestores.h"
#include "restore/JunkMailRestore.h"
#include "restore/MailAccountsStep.h"
#include "restore/ProfileImageImport.h"
#include "restore/ProfileStaging.h"
#include "restore/RestoreArchive.h"
#include "restore/RestoreArchiveEvents.h"
#include "text/Format.h"
#include "text/Utf.h"

namespace zn::restore {

namespace {

// Where the overview scrolls before each group of elements (logical pixels).
constexpr int kScrollOutlook = 300, kScrollOptions = 490, kScrollOffice = 790, kScrollBrowsers = 1064,
              kScrollFavorites = 844, kScrollEnd = -1;

// The staged profile goes, whichever way the run ends.
class StagingCleanup {
 public:
  // Declared in RunRestore before the archive, so it is destroyed after the archive and also on
  // every early return.
  explicit StagingCleanup(platform::Platform& platform) : platform_(platform) {}
  ~StagingCleanup() { RemoveStagedProfiles(platform_); }

 private:
  platform::Platform& platform_;
};

}  // namespace

RestoreRun::RestoreRun(platform::Platform& platform, RestoreSession& session, backup::BackupReport& report,
                       backup::RunObserver& observer, FolderChooser& folders, RestoreHooks hooks)
    : run_{platform, session, report, observer, folders}, hooks_(std::move(hooks)) {}

// With the default 10000 ms interval, progress events within 10 s of the last save do nothing.
// lastSave_ is reset when a run starts, so the first save comes at least one interval in.
void RestoreRun::Tick() {
  if (!hooks_.saveLog) return;
  const auto now = std::chrono::steady_clock::now();
  if (now - lastSave_ < hooks_.logInterval) return;
  lastSave_ = now;
  hooks_.saveLog();
}

// The Outlook line appears only when Outlook was found on this computer. The backup size is
// formatted with the locale's decimal separator.
void RestoreRun::WriteHeader(const archive::ZipReader& backup) {
  const RestoreSession& s = run_.session;
  auto& report = run_.report;
  run_.Status(u"Daten werden vom Speichermedium eingespielt...");
  report.Add(u"Version  : " + std::u16string(foundation::kProductName) + u" " +
             std::u16string(backup::kProgramVersionText));
  report.Add(foundation::FormatDateTime(run_.platform.locale.Now()));
  report.Add(u"Windows  : " + s.windowsText);
  if (!s.cur.empty()) report.Add(u"Outlook  : " + s.outlookNameAndBit);
  report.Add(u"Backup   : " + s.backedUpOutlookName +
             backup::DecodeCommentText(backup::ReadCommentValue(s.comment, u"Office", u"Bit")));
  report.Separator();
  report.Add(u"TempDir  : " + s.ZNTempDir);
  report.Add(u"Backup   : " + std::u16string(archive::BareName(s.archivePath)) + u" [" +
             foundation::FormatSize(static_cast<int64_t>(backup.ArchiveSize()),
                                    run_.platform.locale.DecimalSeparator()) +
             u"]");
  report.Add(u"Profil   : " + s.ZNUFiles.ProfilName);
  report.Add(s.mode == RestoreMode::ProfileImage
                 ? text::Format(u"Wiederherstellen des 1:1 Profil-Abbilds von \"%s\"", {s.BackupedProfile})
                 : std::u16string(u"Wiederherstellen einzelner Daten"));
  report.Separator();
}

bool RestoreRun::RunRestore() {
  RestoreSession& s = run_.session;
  auto& report = run_.report;
  // The log timer starts from the run's start.
  lastSave_ = std::chrono::steady_clock::now();
  RestoreArchiveEvents events(run_);
  events.SetTick([this] { Tick(); });
  StagingCleanup cleanup(run_.platform);
  RestoreArchive archive(run_, events);
  // ReopenBackup has already shown its message. Nothing is changed, and the staging cleanup still
  // runs on the way out.
  if (!archive.ReopenBackup()) return false;
  // A wrong password would fail every element one by one: it stops the run before anything.
  const archive::PasswordStatus password = archive.Reader().CheckPasswordStatus();
  if (password != archive::PasswordStatus::Fits) {
    run_.ReportAndShow(archive::ErrorText(password == archive::PasswordStatus::Missing
                                              ? archive::ErrorCode::PasswordMissing
                                              : archive::ErrorCode::WrongPassword));
    return false;
  }
  // Data files are planned against the backup and checked for room; any shortage returns false
  // before the header, and the list stays readable through Shortages().
  shortages_ = CheckDataFileSpace(run_.platform, PlanDataFiles(run_, archive.Reader(), std::nullopt));
  if (!shortages_.empty()) return false;

  // Set before any log save, because SaveRestoreLog builds the file name from it.
  s.strRestoreDate = backup::ArchiveStamp(run_.platform.locale.Now());
  WriteHeader(archive.Reader());
  if (report.FullReport()) {
    report.AddFull(u"Variable savedUserFolder: " + s.savedUserFolder);
    report.AddFull(u"Variable savedAppDataFolder: " + s.savedAppDataFolder);
    report.AddFull(u"Variable savedLocalAppDataFolder: " + s.savedLocalAppDataFolder);
    report.AddFull(u"Variable savedMyDocsFolder: " + s.savedMyDocsFolder);
    report.AddFull(u"Variable UserProfileFolder: " + s.UserProfileFolder);
  }
  // Staging needs all of these: no profile image, a backup file version of 4 or more, Outlook on
  // this computer, and the prefs archive extracting. Its result changes how data files and
  // accounts are restored.
  bool staged = false;
  if (s.mode != RestoreMode::ProfileImage && s.VerBackupFile >= 4 && !s.RegTreeToUse.empty() &&
      archive.UseInnerArchive(backup::kPrefsArchive))
    staged = StageProfile(run_, archive);

  run_.observer.OverviewScroll(0);
  if (s.mode == RestoreMode::ProfileImage && !s.RegTreeToUse.empty()) ImportProfileImage(run_, archive);
  // Data files are restored only when at least one is ticked.
  const bool dataFiles =
      std::any_of(s.dataFiles.begin(), s.dataFiles.end(), [](const auto& f) { return f.ticked; });
  if (dataFiles && events.Going()) RestoreDataFiles(run_, archive, staged);

  // The backup is reopened because earlier steps may have left another inner archive open. If the
  // run is cancelled or the prefs archive cannot be used, this whole block is skipped.
  if (events.Going() && archive.ReopenBackup() && archive.UseInnerArchive(backup::kPrefsArchive)) {
    run_.observer.OverviewScroll(kScrollOutlook);
    if (s.Chosen(u"Pop3")) {
      run_.Picture(u"Pop3", 9);
      report.Separator();
      RestoreMailAccounts(run_, archive, staged, s.Chosen(u"ProgPrefs"));
    }
    // The flag is true when data files were installed correctly or none were chosen.
    RestoreOutlookElements(run_, archive, s.PSTFilesCorrectInstalled || !dataFiles);
    run_.observer.OverviewScroll(kScrollOptions);
    if (events.Going()) RestoreOutlookOptions(run_, archive);
    if (events.Going() && s.Chosen(u"OptJunk")) {
      run_.Picture(u"OptJunk", 9);
      report.Separator();
      RestoreJunkMailSettings(run_, archive);
    }
    run_.observer.OverviewScroll(kScrollOffice);
    if (events.Going()) RestoreOfficeElements(run_, archive);
    run_.observer.OverviewScroll(kScrollBrowsers);
    if (events.Going()) RestoreBrowserElements(run_, archive);
  }
  // Favourites and own files are attempted whether or not the prefs block ran.
  run_.observer.OverviewScroll(kScrollFavorites);
  if (events.Going()) RestoreFavorites(run_, archive);
  run_.observer.OverviewScroll(kScrollEnd);
  if (events.Going()) RestoreOwnFiles(run_, archive);

  // A cancelled run still returns true; only the cancel line and Cancelled() tell it apart.
  cancelled_ = events.Cancelled();
  if (cancelled_) report.Add(kRestoreCancelledLine);
  run_.Status(u"Wiederherstellen der Daten beendet...");
  run_.observer.Percentage(-1);
  archive.Close();
  // A final save regardless of the interval, so the log holds the closing lines.
  if (hooks_.saveLog) hooks_.saveLog();
  return true;
}

std::u16string SaveRestoreLog(platform::Platform& platform, const RestoreSession& session,
                              const backup::BackupReport& report) {
  // The name is the archive base name of the target profile, "_Restore_", the restore stamp and
  // ".log".
  return SaveBesideBackup(
      platform, session,
      backup::ArchiveBaseName(session.ZNUFiles.ProfilName) + u"_Restore_" + session.strRestoreDate + u".log",
      report.Text());
}

// Writes the text as UTF-16 file bytes, trying the backup folder first, then the temp folder, and
// skipping an empty one. WriteAll returning 0 counts as success, and the full path is returned.
// When neither write succeeds the result is empty.
std::u16string SaveBesideBackup(platform::Platform& platform, const RestoreSession& session,
                                const std::u16string& name, std::u16string_view text) {
  const std::string bytes = text::Utf16FileBytes(text);
  for (const std::u16string* folder : {&session.BackupPath, &session.ZNTempDir}) {
    if (folder->empty()) continue;
    if (platform.files.WriteAll(*folder + name, bytes) == 0) return *folder + name;
  }
  return {};
}

}  // namespace zn::restore
