/*
 * Carries out the data-file plans. DataFileStep reopens the backup and plans the files. For each
 * plan it extracts the file under a ".zntneu" name, moves an existing file aside as "<name>bak",
 * renames the new file into place and then rewrites the profile's registry paths from oldPath to
 * target. When a staged backed-up profile is used, stores missing from the target profile are
 * copied over from it, its own entries are rewritten and its AutoArchive path can be carried over.
 * A single ok_ flag gathers every failure and ends as PSTFilesCorrectInstalled and the final
 * picture.
 */
#include "restore/DataFileRestore.h"

#include "archive/EntryName.h"
#include "foundation/Paths.h"
#include "foundation/SizeFormat.h"
#include "foundation/WorkingFolders.h"
#include "outlook/DataFiles.h"
#include "outlook/PathRewrite.h"
#include "outlook/ProfileLayout.h"
#include "outlook/StoreCopy.h"
#include "restore/DataFilePlan.h"
#include "restore/ProfileStaging.h"
#include "text/Case.h"
#include "text/Format.h"
#include "text/Numbers.h"

namespace zn::restore {

namespace {

constexpr std::u16string_view kDriveMissing = u"Das Laufwerk von %s ist nicht vorhanden!";
// The extracted file's name until it has been checked and may take its place.
constexpr std::u16string_view kNewSuffix = u".zntneu";

std::u16string FolderOf(const std::u16string& path) {
  return std::u16string(archive::FolderPart(path));
}

// Builds the report line for a count returned by ChangePSTinRegistryV5: zero names the path, and
// any other count is given as a number.
std::u16string RewriteLine(size_t rewritten, std::u16string_view oldPath) {
  if (rewritten == 0)
    return text::Format(u"Kein Registry-Wert enthielt den Pfad %s.", {std::u16string(oldPath)});
  return text::Format(u"In %s Registry-Werten wurde der Pfad geändert.",
                      {text::IntText(static_cast<int64_t>(rewritten))});
}

class DataFileStep {
 public:
  // staged says that a backed-up profile sits under kStagingRoot. It selects how the default file
  // is found and whether stores are carried over from that profile.
  DataFileStep(RestoreContext& run, RestoreArchive& archive, bool staged)
      : run_(run), archive_(archive), staged_(staged), files_(run.platform.files) {}

  void Run();

 private:
  void RestoreOne(DataFilePlan& plan);
  bool EnsureTargetFolder(DataFilePlan& plan);
  bool ExtractInPlace(const DataFilePlan& plan);
  bool KeepOldFile(const std::u16string& target);
  void PointProfileAt(const DataFilePlan& plan);
  bool TargetProfileHas(const std::u16string& path);
  void CarryAutoArchivePath(const DataFilePlan& plan);
  std::u16string TargetProfileKey() const {
    return run_.session.RegTreeToUse + u"\\" + run_.session.ZNUFiles.ProfilName;
  }

  RestoreContext& run_;
  RestoreArchive& archive_;
  bool staged_;
  platform::FileSystem& files_;
  // Cleared by any file that fails and by a stop request, and never set back to true.
  bool ok_ = true;
};

void DataFileStep::Run() {
  RestoreSession& s = run_.session;
  // If the backup cannot be reopened, nothing is planned; the picture is set to 0 and the data
  // files count as not installed.
  if (!archive_.ReopenBackup()) {
    run_.Picture(u"DataFiles", 0);
    s.PSTFilesCorrectInstalled = false;
    return;
  }
  run_.report.Separator();
  run_.report.Add(u"Wiederherstellen der Datendateien");
  run_.report.Separator();
  run_.report.Add(u"Standard-Speicherordner: " + s.ZNUFiles.MailPath);
  run_.Picture(u"DataFiles", 9);
  std::vector<DataFilePlan> plans =
      PlanDataFiles(run_, archive_.Reader(), staged_ ? StagedDefaultDataFile(run_) : std::nullopt);
  for (DataFilePlan& plan : plans) {
    // When KeepResponsive returns true, the loop stops; the remaining plans are not touched and
    // the run counts as failed.
    if (run_.observer.KeepResponsive()) {
      ok_ = false;
      break;
    }
    RestoreOne(plan);
  }
  run_.Picture(u"DataFiles", ok_ ? 1 : 0);
  s.PSTFilesCorrectInstalled = ok_;
  run_.observer.Percentage(-1);
}

void DataFileStep::RestoreOne(DataFilePlan& plan) {
  RestoreSession& s = run_.session;
  // MainFileCopied is set before extraction, so it is true even when the default file then fails.
  if (plan.isDefault) s.MainFileCopied = true;
  if (!plan.linkTarget.empty()) {
    run_.report.Add(
        text::Format(u"Die über den mlink-Befehl verlinkte Datei unter %s wird im Originalordner %s "
                     u"wiederhergestellt!",
                     {plan.linkTarget, plan.target}));
    run_.report.Add(
        u"Wenn Sie die Datei erneut woanders ablegen wollen, dann müssen Sie sie erneut verlinken...");
  }
  // Skipped OST files and files without an archive entry still reach PointProfileAt below, so the
  // profile's entries point at the planned path.
  if (!plan.skipOst) {
    if (!plan.entry) {
      run_.report.Add(NotRestoredText(archive::BareName(plan.item.path)));
      ok_ = false;
    } else if (!EnsureTargetFolder(plan) || !ExtractInPlace(plan)) {
      ok_ = false;
    } else if (plan.isDefault && s.ZNUFiles.FDefaultDataFile &&
               !text::EqualsNoCase(archive::BareName(plan.item.path), archive::BareName(plan.target))) {
      // Reported only for the default file when the target profile has its own default file and
      // the bare names differ.
      s.MainFileRenamed = true;
      run_.report.Add(u"Umbenennen nach: " + std::u16string(archive::BareName(plan.target)));
    }
  }
  PointProfileAt(plan);
}

// The drive of a path in long UNC form ("\\?\UNC\server\share\...") is its share.
bool DataFileStep::EnsureTargetFolder(DataFilePlan& plan) {
  // MakeFolders must return 0 and the drive must be available. For a long UNC target the prefix is
  // rewritten first so that DrivePart yields the share.
  const auto reachable = [&] {
    std::u16string path = plan.target;
    const size_t unc = path.find(u"?\\UNC\\");
    if (unc != std::u16string::npos) path = u"\\\\" + path.substr(unc + 5);
    return foundation::DriveAvailable(run_.platform, foundation::DrivePart(path)) &&
           files_.MakeFolders(FolderOf(plan.target)) == 0;
  };
  if (reachable()) return true;
  const std::u16string missing = text::Format(kDriveMissing, {plan.target});
  run_.report.Add(missing);
  const int answer =
      foundation::ShowMessageBox(run_.platform.prompter,
                                 missing +
                                     u"\r\n\r\nWählen Sie im folgenden Auswahlfenster, den Ordner, in den "
                                     u"die Datendatei abgelegt werden soll!",
                                 foundation::kProductName, foundation::kMsgWarning, foundation::kBtnOkCancel);
  // Cancel fails this file without asking for a folder.
  if (answer != platform::kIdOk) return false;
  // Repeats until the user picks a folder with at least plan.size free bytes, or cancels, which
  // returns an empty folder and false. The plan's target is changed here, so PointProfileAt later
  // uses the new path.
  for (;;) {
    const std::u16string folder = run_.folders.ChooseFolder(u"Wählen Sie den neuen Ordner oder das Laufwerk!",
                                                            run_.session.PersonalPath);
    if (folder.empty()) return false;
    if (run_.platform.volumes.FreeBytes(folder) >= plan.size) {
      plan.target = foundation::WithBackslash(folder) + std::u16string(archive::BareName(plan.target));
      break;
    }
    run_.ShowError(text::Format(
        u"Auf dem angegebenen Laufwerk ist kein Platz mehr für die %s große Datendatei! "
        u"\r\n\r\nWählen Sie bitte ein anderes Laufwerk...",
        {foundation::FormatSize(static_cast<int64_t>(plan.size), run_.platform.locale.DecimalSeparator())}));
  }
  run_.report.Add(u"Es wird ausgewichen auf Laufwerk: " + foundation::DrivePart(plan.target));
  // The chosen folder must pass the same availability and folder-creation check.
  return reachable();
}

bool DataFileStep::ExtractInPlace(const DataFilePlan& plan) {
  const std::u16string fresh = plan.target + std::u16string(kNewSuffix);
  // Removes a leftover temporary file of the same name before extracting.
  files_.RemoveFile(fresh);
  archive::ExtractOptions options;
  options.entries = {*plan.entry};
  // The hook sends the single entry to the absolute temporary path instead of a name built from
  // the entry.
  options.nameHook = [&](const archive::EntryInfo&, archive::ExtractTarget& target) {
    target.absolute = fresh;
    return true;
  };
  run_.Status(u"Wiederherstellen der Datendateien");
  const Extracted extracted = archive_.ExtractWith(options, FolderOf(plan.target));
  // No extracted file, a failure, or a missing temporary file removes the temporary file and
  // leaves any existing target untouched.
  if (extracted.files == 0 || extracted.failed || !files_.FileExists(fresh)) {
    files_.RemoveFile(fresh);
    return false;
  }
  // The existing target is moved aside before the rename. If that fails, the new copy is deleted
  // and the old file stays in place.
  if (!KeepOldFile(plan.target)) {
    files_.RemoveFile(fresh);
    return false;
  }
  if (!files_.Rename(fresh, plan.target, false)) {
    const std::u16string text =
        text::Format(u"Die Datei %s kann nicht nach %s verschoben werden!", {fresh, FolderOf(plan.target)});
    run_.ReportAndShow(text);
    // The old file goes back to its name; the new one stays beside it.
    files_.Rename(plan.target + u"bak", plan.target, false);
    return false;
  }
  run_.report.Add(u"Verschieben nach: " + FolderOf(plan.target));
  return true;
}

// An existing file of the target's name stays as "<name>bak" (an older one of that name goes).
bool DataFileStep::KeepOldFile(const std::u16string& target) {
  // With no existing file there is nothing to keep.
  if (!files_.FileExists(target)) return true;
  const std::u16string kept = target + u"bak";
  // Attributes are set to normal on both files before the older bak copy is removed and the target
  // is renamed.
  files_.SetAttributes(kept, platform::kAttrNormal);
  files_.RemoveFile(kept);
  files_.SetAttributes(target, platform::kAttrNormal);
  if (files_.Rename(target, kept, false)) {
    run_.report.Add(u"Vorhandene Datendatei umbenennen nach: " + kept);
    return true;
  }
  run_.ReportAndShow(text::Format(u"Die Datei %s kann nicht umbenannt werden!", {target}));
  return false;
}

// Reads the target profile's data files from the registry on every call, so stores carried over
// earlier in this run are found too.
bool DataFileStep::TargetProfileHas(const std::u16string& path) {
  outlook::MailProfile profile;
  profile.ProfilName = run_.session.ZNUFiles.ProfilName;
  outlook::ReadDataFiles(run_.platform, profile, run_.session.RegTreeToUse, false);
  for (const auto& file : profile.FDataFile)
    if (text::EqualsNoCase(file, path)) return true;
  return false;
}

// The AutoArchive file is no store of the profile: a section of its own names it. A target
// profile that names none takes the backed-up one.
void DataFileStep::CarryAutoArchivePath(const DataFilePlan& plan) {
  const RestoreSession& s = run_.session;
  outlook::MailProfile staged, target;
  staged.ProfilName = s.BackupedProfile;
  outlook::ReadDataFiles(run_.platform, staged, kStagingRoot, false);
  // Acts only when the staged profile's AutoArchive file equals this plan's target, with case
  // ignored.
  if (staged.FArchivPST.empty() || !text::EqualsNoCase(staged.FArchivPST, plan.target)) return;
  target.ProfilName = s.ZNUFiles.ProfilName;
  outlook::ReadDataFiles(run_.platform, target, s.RegTreeToUse, false);
  // A target profile that already names an AutoArchive file keeps it.
  if (!target.FArchivPST.empty()) return;
  auto& registry = run_.platform.registry;
  const auto from = registry.OpenKey(
      platform::RegRoot::CurrentUser,
      outlook::KeyPath(StagingProfileKey(s), outlook::layout::kAutoArchiveSection), platform::kKeyRead);
  const auto value = from ? from->ReadValue(outlook::layout::kAutoArchivePath) : std::nullopt;
  // The value is copied unchanged into the target profile's AutoArchive section, which is created
  // when missing. The report line is written only when the write succeeds.
  const auto to =
      value ? registry.CreateKey(platform::RegRoot::CurrentUser,
                                 outlook::KeyPath(TargetProfileKey(), outlook::layout::kAutoArchiveSection),
                                 platform::kKeyWrite)
            : nullptr;
  if (to && to->WriteValue(outlook::layout::kAutoArchivePath, *value))
    run_.report.Add(u"AutoArchiv-Datei im Profil eingetragen: " + plan.target);
}

void DataFileStep::PointProfileAt(const DataFilePlan& plan) {
  RestoreSession& s = run_.session;
  // Without a registry tree there are no profile entries to change.
  if (s.RegTreeToUse.empty()) return;
  auto& registry = run_.platform.registry;
  const bool moved = !text::EqualsNoCase(plan.oldPath, plan.target);
  bool carried = false;
  // Carrying stores happens only with a staged profile and outside ProfileImage mode.
  if (s.mode != RestoreMode::ProfileImage && staged_) {
    // The target profile's own store for this file stays; otherwise the backed-up one comes over.
    if (!TargetProfileHas(plan.target) && !TargetProfileHas(plan.oldPath)) {
      // Copies the staged profile's stores for oldPath into the target profile, written with the
      // target path.
      outlook::StoreCopy(run_.platform)
          .CopyStoresToProfile(StagingProfileKey(s), TargetProfileKey(), plan.oldPath, false, plan.target);
      carried = true;
    }
    // The staged profile's own entries are also moved to the new path.
    if (moved)
      run_.report.Add(RewriteLine(
          outlook::ChangePSTinRegistryV5(registry, StagingProfileKey(s), plan.oldPath, plan.target),
          plan.oldPath));
    CarryAutoArchivePath(plan);
  }
  if (!moved) return;
  run_.report.Add(u"Dateipfad in Registry ändern: " + plan.oldPath + u" -> " + plan.target);
  // A store just carried over already points at the new path.
  const size_t rewritten =
      outlook::ChangePSTinRegistryV5(registry, TargetProfileKey(), plan.oldPath, plan.target);
  // When nothing was rewritten but a store was just carried over, the "no value" line is left out,
  // because the carried store already holds the target path.
  if (rewritten > 0 || !carried) run_.report.Add(RewriteLine(rewritten, plan.oldPath));
}

}  // namespace

// Returns an empty string, never nullopt, when the staged profile has no default file or no files.
// PlanDataFiles then marks no file as the default.
std::optional<std::u16string> StagedDefaultDataFile(RestoreContext& run) {
  outlook::MailProfile staged;
  staged.ProfilName = run.session.BackupedProfile;
  outlook::ReadDataFiles(run.platform, staged, kStagingRoot, false);
  if (!staged.FDefaultDataFile || staged.FDataFile.empty()) return std::u16string();
  return staged.FDataFile.front();
}

void RestoreDataFiles(RestoreContext& run, RestoreArchive& archive, bool staged) {
  // Each call builds a new step, so ok_ starts true for every restore.
  DataFileStep(run, archive, staged).Run();
}

}  // namespace zn::restore
