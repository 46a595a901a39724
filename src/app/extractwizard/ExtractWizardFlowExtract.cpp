// Extracting the chosen data files into the target folder and attaching them to the chosen
// profile.
#include <cmath>
#include <map>
#include <set>

#include "app/backupwizard/WizardMessages.h"
#include "app/extractwizard/ExtractNames.h"
#include "app/extractwizard/ExtractWizardFlow.h"
#include "app/extractwizard/ExtractWizardMessages.h"
#include "archive/ArchiveError.h"
#include "archive/EntryName.h"
#include "archive/ZipReader.h"
#include "backup/RunPriority.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/SettingKeys.h"
#include "foundation/SizeFormat.h"
#include "foundation/WorkingFolders.h"
#include "outlook/DataFileAttach.h"
#include "outlook/OutlookControl.h"
#include "outlook/ProcessPrimitives.h"
#include "restore/DataFilePlan.h"
#include "restore/RestoreArchiveEvents.h"
#include "text/Case.h"
#include "text/Format.h"
#include "text/Numbers.h"

namespace zn::app::extractwizard {

namespace msg = messages;

// The engine's events: the file's status line, the percentage, the stop request, a file that
// cannot be written, and the files written.
class ExtractWizardFlow::Events : public archive::ArchiveEvents {
 public:
  // Events is a nested class, so it reaches the flow's private state, view, platform and stop flag
  // through this reference; it must outlive the reader that calls it.
  explicit Events(ExtractWizardFlow& flow) : flow_(flow) {}
  // Filled only by OnFileDone with the names the engine reports; RunExtraction maps them back to
  // the written paths by an upper-case lookup.
  std::vector<std::u16string> written;  // entry names

  // The status line shows the bare entry name and a compact size using the locale's decimal
  // separator; Refresh then ProcessMessages repaint at once and keep the form answering clicks
  // while the engine works.
  void OnFileStart(std::u16string_view name, uint64_t size) override {
    flow_.state_.status = text::Format(
        msg::kFileStatus, {std::u16string(archive::BareName(name)),
                           foundation::FormatSizeCompact(static_cast<int64_t>(size),
                                                         flow_.platform_.locale.DecimalSeparator())});
    flow_.view_.Refresh();
    flow_.view_.ProcessMessages();
  }
  // ProcessMessages is where a click on close can set stopRequested_; the return value is read
  // after it, so a confirmed stop ends the run at this very event.
  bool OnProgress(const archive::Progress& progress) override {
    flow_.ShowPercent(progress.Percent());
    flow_.view_.ProcessMessages();
    return !flow_.stopRequested_;
  }
  // A cancelled file aborts without a message; any other failure shows the bare name, the target
  // folder and the engine's text, then skips the file so the other files are still extracted.
  archive::FailureAnswer OnFileFailure(const archive::ArchiveError& error) override {
    if (error.code() == archive::ErrorCode::Cancelled) return archive::FailureAnswer::Abort;
    flow_.ShowError(text::Format(
        restore::kFileCannotBeExtracted,
        {std::u16string(archive::BareName(error.fileName())), flow_.targetFolder_, error.message()}));
    return archive::FailureAnswer::Skip;
  }
  void OnFileDone(std::u16string_view name) override { written.emplace_back(name); }

 private:
  ExtractWizardFlow& flow_;
};

// The busy_ check ignores a second click that arrives through ProcessMessages while an extraction
// is already on the stack.
void ExtractWizardFlow::BtnExtractClick() {
  if (!state_.BtnExtract.enabled || busy_) return;
  // Only attaching cares about a running Outlook; with no profile chosen the files are just
  // extracted.
  if (ProfileChosen() && !ReadyToAttach()) return;
  // The flags are set before Buttons so the buttons show the running state; shownPercent_ at -1
  // lets the first value, 0, pass the greater-than test in ShowPercent.
  busy_ = extracting_ = true;
  stopRequested_ = false;
  closeAfter_ = false;
  shownPercent_ = -1;
  state_.progressPosition = 0;
  state_.percent.clear();
  Buttons();
  view_.Refresh();
  {
    // The braces limit the RunPriority object's lifetime to the Extract call, so it ends before
    // the buttons are reset.
    backup::RunPriority priority(platform_.system, settings_.ReadSettingInteger(foundation::keys::kPriority));
    Extract();
  }
  // Runs whatever Extract returned, so the busy flags are cleared before the wizard may be closed
  // below.
  EndExtraction();
  // closeAfter_ is set only by EnoughSpace after the free-space dialog.
  if (closeAfter_) view_.CloseWizard();
}

// Outlook must not be running when the profile it shows may not be the chosen one, nor when the
// profile's entries are written while no automation is at hand.
bool ExtractWizardFlow::ReadyToAttach() {
  if (!outlook::IsProcessRunning(platform_.processControl, outlook::kOutlookProcess)) return true;
  // With several profiles a running Outlook may show a profile other than the chosen one, so the
  // user must close it; closeOutlook is not offered here.
  if (profiles_.size() > 1) {
    ShowError(msg::kCloseOutlook);
    return false;
  }
  // One profile with automation at hand: the files go into the running Outlook's session, so it
  // may stay open.
  if (AutomationAvailable()) return true;
  // Without automation the profile's entries are written directly, so Outlook has to be closed; a
  // false answer cancels the click.
  if (services_.closeOutlook) return services_.closeOutlook();
  ShowError(msg::kCloseOutlook);
  return false;
}

// A null pointer and an automation that reports itself unavailable both lead to the registry path.
bool ExtractWizardFlow::AutomationAvailable() const {
  return services_.automation && services_.automation->Available();
}

// Returns true only when at least one file was written and the done message was shown.
bool ExtractWizardFlow::Extract() {
  if (state_.target.empty()) {
    ShowError(msg::kTargetEmpty);
    view_.FocusControl(u"EditTarget");
    return false;
  }
  // Expanded with a trailing backslash, so it compares with the active folder below, which also
  // ends in a backslash.
  targetFolder_ = foundation::ExpandPath(platform_.system, state_.target, true);
  const std::u16string active =
      foundation::WithBackslash(platform_.folders.Path(platform::ShellFolder::LocalAppData)) +
      u"Microsoft\\Outlook\\";
  // The whole path is compared case-insensitively against the local Outlook data folder, and that
  // folder is refused.
  if (text::EqualsNoCase(targetFolder_, active)) {
    ShowError(msg::kActiveOutlookFolder);
    return false;
  }
  std::vector<std::u16string> written;
  try {
    // events is declared before reader, so the reader, which holds a pointer to it, is destroyed
    // first.
    Events events(*this);
    archive::ZipReader reader(archive::ArchivePorts::Of(platform_), ArchivePath(), &events);
    reader.SetPassword(password_);
    std::vector<Planned> plan;
    // A false here means nothing to extract, a declined name clash or too little space; each case
    // has already told the user, or the plan was empty.
    if (!PlanNames(reader, plan) || !EnoughSpace(plan)) return false;
    written = RunExtraction(reader, plan, events);
    // The bar is filled even after a stop; a stop then ends without attaching or a done message.
    state_.progressPosition = state_.progressMax;
    if (stopRequested_) return false;
  } catch (const archive::ArchiveError& error) {
    // Cancelled is the user's stop, so it ends silently.
    if (error.code() != archive::ErrorCode::Cancelled) ShowError(msg::kExtractFailed);
    return false;
  } catch (const std::exception&) {
    ShowError(msg::kExtractFailed);
    return false;
  }
  // When every file was skipped nothing is attached and no done message appears.
  if (written.empty()) return false;
  // Without a profile the status keeps the last file's line; with one it moves to attaching and
  // then to done.
  if (ProfileChosen()) {
    state_.status = msg::kAttaching;
    view_.Refresh();
    Attach(written);
    state_.status = msg::kDone;
  }
  view_.Refresh();
  ShowMessage(msg::kDone, foundation::kMsgInformation, foundation::kBtnOk);
  return true;
}

// Each ticked file under its bare name in the target folder; names that would leave the folder are
// refused, and names already there take a free one when the user agrees.
bool ExtractWizardFlow::PlanNames(archive::ZipReader& reader, std::vector<Planned>& plan) {
  // taken holds the upper-cased names already planned, so two entries with the same bare name
  // cannot get one target name; clashing is only tested for being empty.
  std::set<std::u16string> taken;
  std::vector<size_t> clashing;
  for (size_t row = 0; row < state_.dataFiles.size(); ++row) {
    if (!state_.dataFiles[row].ticked) continue;
    // A ticked row whose path is not found in the archive is dropped without a message.
    const std::optional<size_t> entry = restore::FindDataFileEntry(reader, state_.dataFiles[row].path);
    if (!entry) continue;
    const archive::EntryInfo& info = reader.Entries()[*entry];
    // FlatName gives nothing for a name that would lead out of the folder; that file is reported
    // and skipped, and the rest are still planned.
    const std::optional<std::u16string> name = FlatName(info.FileName());
    if (!name) {
      ShowError(text::Format(restore::kFileCannotBeExtracted,
                             {std::u16string(info.FileName()), targetFolder_, msg::kNameLeavesFolder}));
      continue;
    }
    // An existing file or folder of that name counts as a clash.
    if (platform_.files.FileExists(targetFolder_ + *name) ||
        platform_.files.FolderExists(targetFolder_ + *name))
      clashing.push_back(plan.size());
    plan.push_back({row, *entry, *name, info.size});
  }
  // One question covers all clashes; no clears the status and the bar, and nothing is extracted.
  if (!clashing.empty() &&
      ShowMessage(msg::kNameClash, foundation::kMsgQuestion, foundation::kBtnYesNo) != platform::kIdYes) {
    state_.status.clear();
    state_.progressPosition = 0;
    return false;
  }
  // FreeName runs for every planned file, not only clashing ones, and sees the names taken so far;
  // two entries both named x.pst therefore end on two different names.
  for (Planned& planned : plan) {
    planned.name = FreeName(platform_.files, targetFolder_, planned.name, taken);
    taken.insert(text::Upper(planned.name));
  }
  // An empty plan returns false without any further message.
  return !plan.empty();
}

// The free space of the target folder's drive against the sizes of the files to extract; a
// shortage shows the free-space dialog and closes the wizard.
bool ExtractWizardFlow::EnoughSpace(const std::vector<Planned>& plan) {
  // needed is the sum of the planned entries' sizes.
  uint64_t needed = 0;
  for (const Planned& planned : plan) needed += planned.size;
  const std::u16string drive = foundation::DrivePart(targetFolder_);
  // freeBytes stays -1 when the drive cannot be reached, which makes the dialog show its drive
  // panel.
  ExtractSpaceShortage shortage{targetFolder_, -1, needed};
  if (foundation::DriveAvailable(platform_, drive)) {
    // The folder itself may not exist yet: the drive answers.
    const uint64_t free = platform_.volumes.FreeBytes(foundation::WithBackslash(drive));
    // For example, needing 5 GB with 4 GB free reports a shortage with freeBytes set to the 4 GB.
    if (free >= needed) return true;
    shortage.freeBytes = static_cast<int64_t>(free);
  }
  // Marks the wizard for closing; BtnExtractClick closes it after EndExtraction.
  view_.ShowFreeSpace(shortage);
  closeAfter_ = true;
  return false;
}

std::vector<std::u16string> ExtractWizardFlow::RunExtraction(archive::ZipReader& reader,
                                                             const std::vector<Planned>& plan,
                                                             Events& events) {
  // Keys are upper-cased so the engine's names match whatever their case.
  std::map<std::u16string, std::u16string> names;  // entry name (upper case) -> file written
  archive::ExtractOptions options;
  options.baseFolder = targetFolder_;
  // The archive's folders are not recreated; the name hook puts every file flat into the target
  // folder, and Never keeps existing files untouched.
  options.createFolders = false;
  options.overwrite = archive::Overwrite::Never;
  for (const Planned& planned : plan) {
    // The entry list limits the run to the planned entries.
    options.entries.push_back(planned.entry);
    names[text::Upper(reader.Entries()[planned.entry].name)] = targetFolder_ + planned.name;
  }
  // The hook answers false for any entry not planned; it captures the map by reference, which
  // holds because Extract runs before this function returns.
  options.nameHook = [&names](const archive::EntryInfo& entry, archive::ExtractTarget& target) {
    const auto found = names.find(text::Upper(entry.name));
    if (found == names.end()) return false;
    target.absolute = found->second;
    return true;
  };
  // The target folder is created here because the space check only looked at its drive.
  platform_.files.MakeFolders(targetFolder_);
  reader.Extract(options);
  std::vector<std::u16string> written;
  // Only entries the engine reported as done and whose file is really on disk are passed on to
  // attaching, in the order they were reported.
  for (const std::u16string& entry : events.written) {
    const auto found = names.find(text::Upper(entry));
    if (found != names.end() && platform_.files.FileExists(found->second)) written.push_back(found->second);
  }
  return written;
}

// Through Outlook's automation when it is there, else through the profile's registry entries.
void ExtractWizardFlow::Attach(const std::vector<std::u16string>& files) {
  // Extract calls Attach only when ProfileChosen holds, so the index is not negative.
  const std::u16string& profile = profiles_[static_cast<size_t>(state_.profileIndex)].ProfilName;
  if (AutomationAvailable()) {
    std::u16string error;
    // If the logon fails no file is attached, and one message tells the user to attach them by
    // hand.
    std::unique_ptr<platform::OutlookSession> session = services_.automation->Logon(profile, error);
    if (!session) {
      ShowError(msg::kLogonFailed);
      return;
    }
    // A file Outlook refuses stays unattached; the others are still attached.
    for (const std::u16string& path : files) {
      // Each refused file gives its own message; ProcessMessages keeps the form responsive between
      // stores.
      if (!session->AddStore(path, error)) ShowError(msg::kAttachFailed);
      view_.ProcessMessages();
    }
    return;
  }
  // The registry path writes under profileRoot_ plus the profile name, and one message is shown
  // for each false flag returned.
  const std::vector<bool> attached =
      outlook::AttachDataFiles(platform_, profileRoot_ + u"\\" + profile, files);
  for (bool done : attached)
    if (!done) ShowError(msg::kAttachFailed);
}

// Called once after every extraction; Buttons recomputes the button states from the cleared flags.
void ExtractWizardFlow::EndExtraction() {
  busy_ = extracting_ = false;
  Buttons();
  view_.Refresh();
}

// The bar takes the truncated value on every call, but the text changes only when the rounded
// percent passes the last one shown, so it never goes back and refreshes about once per percent.
void ExtractWizardFlow::ShowPercent(double percent) {
  state_.progressPosition = static_cast<int>(percent);
  const int rounded = static_cast<int>(std::lround(percent));
  if (rounded <= shownPercent_) return;
  shownPercent_ = rounded;
  // Example: 12.46 rounds to 12, and lround(124.6) is 125 tenths, which gives "12,5%" with a comma
  // separator.
  const int tenths = static_cast<int>(std::lround(percent * 10));
  state_.percent =
      text::IntText(tenths / 10) + platform_.locale.DecimalSeparator() + text::IntText(tenths % 10) + u"%";
  view_.Refresh();
}

}  // namespace zn::app::extractwizard
