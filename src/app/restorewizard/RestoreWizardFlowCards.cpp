// "2 Auswahl des Profils" to "7 Ende der Auswahl": the target profile, what the backup offers, the
// programs that must be closed, the own files and the summary.
#include <algorithm>

#include "app/HelpPages.h"
#include "app/backupwizard/WizardMessages.h"
#include "app/restorewizard/ProgramVersion.h"
#include "app/restorewizard/RestoreWizardFlow.h"
#include "app/restorewizard/RestoreWizardMessages.h"
#include "app/viewer/OwnFilesOfBackup.h"
#include "archive/EntryName.h"
#include "backup/ArchiveMetadata.h"
#include "backup/BackupArchive.h"
#include "backup/BackupReport.h"
#include "backup/DataFileList.h"
#include "backup/OwnFilesListFile.h"
#include "browsers/BrowserInstalled.h"
#include "outlook/ProcessPrimitives.h"
#include "outlook/ProfileNames.h"
#include "outlook/Profiles.h"
#include "restore/BrowserElementRestores.h"
#include "restore/DataFilePlan.h"
#include "text/Case.h"
#include "text/Format.h"
#include "text/Numbers.h"

namespace zn::app::restorewizard {

namespace msg = messages;

namespace {

// The lines of Outlook's own elements, offered only when Outlook data is restored.
constexpr std::u16string_view kOutlookLines[] = {
    u"OutSymbol",    u"Filter",     u"Signaturen", u"Cats",      u"Printer",      u"Pop3",
    u"SRS",          u"NICK",       u"VBAotm",     u"RSS",       u"QuickParts",   u"Dicts",
    u"OutlookToday", u"Templates",  u"ProgPrefs",  u"OptEMail",  u"OptCalPlaner", u"OptTasks",
    u"OptContact",   u"OptJournal", u"OptNote",    u"OptSearch", u"OptSecurity",  u"OptJunk"};
// "4 Auswahl der Optionen".
constexpr std::u16string_view kOptionLines[] = {u"ProgPrefs",   u"OptEMail",   u"OptCalPlaner", u"OptTasks",
                                                u"OptContact",  u"OptJournal", u"OptNote",      u"OptSearch",
                                                u"OptSecurity", u"OptJunk"};
// The Office lines of "5 Zusätzliche Daten".
constexpr std::u16string_view kOfficeLines[] = {u"Office",     u"QuickStyles", u"Forms",   u"IconBars",
                                                u"Ribbons",    u"WQParts",     u"OneNote", u"WordPrefs",
                                                u"ExcelPrefs", u"Jumplists"};
// The browser lines of "5 Zusätzliche Daten" besides Edge, with the flag of the comment that
// offers them.
constexpr std::u16string_view kBrowserFlags[] = {u"Opera", u"Vivaldi", u"Firefox", u"Chrome", u"Brave"};

// The programs whose files a line replaces, and how the message names them.
struct RunningProgram {
  // The element line this program belongs to; the program is only checked while that line is
  // Checked.
  std::u16string_view key;
  // The executable name passed to IsProcessRunning.
  std::u16string_view process;
  // For the two entries with an empty name, LeaveOfficeBrowserCard picks kCloseWord or
  // kCloseOneNote by key; the others go through BrowserStillOpenText.
  std::u16string_view browser;  // empty: a program with a message of its own
};
// The table is walked in order and the first ticked line whose program is running stops the leave,
// so the user sees only one message at a time; Edge is checked separately after it.
constexpr RunningProgram kPrograms[] = {
    {u"WQParts", u"winword.exe", {}},
    {u"IE", u"iexplore.exe", u"Internet Explorer"},
    {u"Firefox", u"firefox.exe", u"Mozilla Firefox"},
    {u"Opera", u"opera.exe", u"Opera"},
    {u"Vivaldi", u"Vivaldi.exe", u"Vivaldi"},
    {u"Chrome", u"chrome.exe", u"Google Chrome"},
    {u"Brave", u"brave.exe", u"Brave"},
    {u"OneNote", u"onenote.exe", {}},
};

}  // namespace

// The check boxes.

ElementLine& RestoreWizardFlow::Line(std::u16string_view key) {
  // This is a linear search by key that returns a reference, so callers change the shown line in
  // place.
  for (ElementLine& line : state_.elements)
    if (line.key == key) return line;
  // The Edge line answers to either of its keys; an unknown key changes nothing that is shown.
  if (key == u"Edge" || key == u"EdgeChrome") return state_.elements[backup::kEdgeStatusSlot];
  // An unknown key gets a scratch line that is reset on every call: writes through the reference
  // are lost and reads see a default-constructed line.
  unknownLine_ = {};
  return unknownLine_;
}

// Unlike Line, this has no Edge fallback, so a lookup by the Edge key only succeeds while the Edge
// slot carries exactly that key.
const ElementLine* RestoreWizardFlow::FindLine(std::u16string_view key) const {
  for (const ElementLine& line : state_.elements)
    if (line.key == key) return &line;
  return nullptr;
}

// A line counts as chosen only when ticked, enabled and visible at once; a ticked line that is
// later hidden or disabled drops out without being unticked.
bool RestoreWizardFlow::Checked(std::u16string_view key) const {
  const ElementLine* line = FindLine(key);
  return line && line->checked && line->enabled && line->visible;
}

// Offer ties the tick to availability: an available line is enabled and pre-ticked, an unavailable
// one is disabled and unticked, and either way any earlier user choice is overwritten.
void RestoreWizardFlow::Offer(std::u16string_view key, bool available) {
  ElementLine& line = Line(key);
  line.enabled = line.checked = available;
}

// The tick is always cleared, but the line is disabled only when asked, so the user can still tick
// it again.
void RestoreWizardFlow::Untick(std::u16string_view key, bool disable) {
  ElementLine& line = Line(key);
  line.checked = false;
  if (disable) line.enabled = false;
}

// Clicks on disabled lines are ignored. Some keys have side effects: IE gates IEDelete,
// OwnFilesIgnore gates the own-files list, and WithoutOutlook marks the offers as stale.
void RestoreWizardFlow::ElementClick(std::u16string_view key, bool checked) {
  ElementLine& line = Line(key);
  if (!line.enabled) return;
  line.checked = checked;
  // IEDelete's enabled state follows IE, but its own tick is kept.
  if (key == u"IE") Line(u"IEDelete").enabled = checked;
  if (key == u"OwnFilesIgnore") state_.ownFileListEnabled = !checked;
  if (key == u"WithoutOutlook") {
    backupChanged_ = true;  // the elements are offered with or without Outlook data
    // On the profile card, ticking WithoutOutlook alone satisfies ProfileChosen, so Next follows
    // the box.
    if (state_.card == RestoreWizardCard::CardProfile) state_.BtnNext.enabled = ProfileChosen();
  }
  view_.Refresh();
}

// Only enabled and visible lines change, so Select all never ticks an element the backup does not
// offer; cards other than 4 and 5 only refresh.
void RestoreWizardFlow::TickAll(RestoreWizardCard card, bool ticked) {
  const auto apply = [&](std::u16string_view key) {
    ElementLine& line = Line(key);
    if (line.enabled && line.visible) line.checked = ticked;
  };
  if (card == RestoreWizardCard::CardOptionen) {
    for (auto key : kOptionLines) apply(key);
  } else if (card == RestoreWizardCard::CardOfficeBrowser) {
    for (auto key : kOfficeLines) apply(key);
    for (auto key : kBrowserFlags) apply(key);
    // The Edge slot is applied through whatever key it currently carries.
    apply(state_.elements[backup::kEdgeStatusSlot].key);
    apply(u"IE");
    // IEDelete is enabled again to match IE; ticking all leaves IEDelete's own tick alone, while
    // unticking all clears it.
    Line(u"IEDelete").enabled = Line(u"IE").checked;
    if (!ticked) Line(u"IEDelete").checked = false;
  }
  view_.Refresh();
}

void RestoreWizardFlow::BtnAllClick(RestoreWizardCard card) {
  TickAll(card, true);
}
void RestoreWizardFlow::BtnNoneClick(RestoreWizardCard card) {
  TickAll(card, false);
}

// "2 Auswahl des Profils".

void RestoreWizardFlow::EnterProfileCard() {
  // Every entry rebuilds the list and forgets the previous choice, so Next starts disabled until a
  // profile is picked again.
  state_.profiles.clear();
  profiles_.clear();
  state_.profileIndex = -1;
  state_.profileWarning.clear();
  profileRefused_ = false;
  // In profile-image mode the only target offered is the profile recorded in the backup.
  if (Mode(RestoreWizardMode::ProfileImage)) {
    outlook::MailProfile image;
    image.ProfilName = session_.BackupedProfile;
    profiles_.push_back(image);
    state_.profiles.push_back(outlook::ProfileDisplayName(image.ProfilName));
  } else {
    // Profiles are read for the installed Outlook version, and ProfileCaption marks the default
    // one in the captions.
    outlook::Profiles profiles(platform_, text::IntText(opening_.outlook.Version));
    const std::u16string standard = profiles.DefaultProfileName();
    profiles.ListProfiles(profiles_);
    for (const auto& profile : profiles_)
      state_.profiles.push_back(backup::ProfileCaption(profile.ProfilName, standard));
    // With no profile at all, the WithoutOutlook box is shown and becomes the only way to go on.
    if (profiles_.empty()) {
      Line(u"WithoutOutlook").visible = true;
      state_.profileWarning = msg::kNoProfile;
    }
  }
  // A single profile is selected automatically, through ProfileListChange, which also sets the
  // warning and checks the name.
  if (profiles_.size() == 1) ProfileListChange(0);
  state_.BtnNext.enabled = ProfileChosen();
}

void RestoreWizardFlow::ProfileListChange(int index) {
  // Indices out of range, including -1 for no selection, are ignored and the earlier choice stays.
  if (index < 0 || index >= static_cast<int>(profiles_.size())) return;
  state_.profileIndex = index;
  // Marking the backup as changed makes the element card rebuild its offers for the new target.
  backupChanged_ = true;
  profileRefused_ = false;
  const std::u16string& name = profiles_[index].ProfilName;
  state_.profileWarning = text::Format(msg::kOverwriteWarning, {outlook::ProfileDisplayName(name)});
  // A name containing '[' is refused, and Next stays disabled for it whether or not the user opens
  // the FAQ page; picking another profile clears the refusal.
  if (name.find(u'[') != std::u16string::npos) {
    profileRefused_ = true;
    if (Ask(text::Format(wizard::messages::kProfileNameQuestion, {name})))
      view_.OpenAddress(kProfileNameFaqAddress);
  }
  state_.BtnNext.enabled = ProfileChosen();
  view_.Refresh();
}

// For example, with profile 2 selected but refused, the result is false unless WithoutOutlook is
// checked.
bool RestoreWizardFlow::ProfileChosen() const {
  return Checked(u"WithoutOutlook") || (state_.profileIndex >= 0 && !profileRefused_);
}

// The target is set only when Outlook data is restored; the index is valid here because
// ProfileChosen without WithoutOutlook needs profileIndex >= 0.
bool RestoreWizardFlow::LeaveProfileCard() {
  if (!ProfileChosen()) return false;
  if (!Checked(u"WithoutOutlook"))
    restore::SetTargetProfile(session_, platform_, profiles_[state_.profileIndex].ProfilName);
  return true;
}

// "Weiter, ohne Outlook-Daten wiederherzustellen": the elements outside Outlook only.
void RestoreWizardFlow::ContinueWithoutOutlook() {
  // The session's profile is replaced by a placeholder that carries the without-Outlook name.
  outlook::MailProfile none;
  none.ProfilName = msg::kWithoutOutlookProfile;
  session_.ZNUFiles = none;
  // Offers are rebuilt only when the backup or profile has changed since the last build; otherwise
  // the earlier ticks stay.
  if (backupChanged_) {
    BuildDataFiles();
    OfferElements();
    OfferBrowsers();
    backupChanged_ = false;
    // In this mode the Office lines are disabled, while the browser lines are only unticked and
    // can still be chosen.
    if (Mode(RestoreWizardMode::WithoutOutlook)) {
      for (auto key : kOfficeLines) Untick(key, true);
      for (auto key : kBrowserFlags) Untick(key);
      Untick(state_.elements[backup::kEdgeStatusSlot].key);
      Untick(u"IE");
      Line(u"IEDelete").enabled = false;
    }
  }
  // Data files and options are always cleared on this path, and the wizard jumps to the options
  // card, skipping the element card.
  DataFilesAll(false);
  for (auto key : kOptionLines) Untick(key);
  GoTo(RestoreWizardCard::CardOptionen);
}

// "3 Auswahl der Daten".

void RestoreWizardFlow::EnterElementCard() {
  // Coming back without a change keeps the ticks and the earlier Next verdict.
  if (!backupChanged_) {
    state_.BtnNext.enabled = elementsNext_;
    return;
  }
  elementsNext_ = true;
  const int here = opening_.outlook.Version, saved = session_.BackupedVersion();
  // The user is asked only when Outlook here is 10 or older and the backup's is 11 or newer; for
  // example, 10 here and 11 saved asks. A No keeps Next disabled until the backup changes.
  if (here < 11 && saved > 10 &&
      !Ask(text::Format(msg::kOlderOutlookHere,
                        {outlook::OutlookDisplayName(session_.BackupedOfficeVersion, opening_.windowsCode),
                         opening_.outlook.Name})))
    elementsNext_ = false;
  session_.BackupPath = folder_;
  BuildDataFiles();
  OfferElements();
  OfferBrowsers();
  // This runs after OfferElements so that Filter and Cats follow the first data file's tick
  // instead of the saved flags.
  LinkFirstDataFile();
  backupChanged_ = false;
  state_.BtnNext.enabled = elementsNext_;
  // In profile-image mode card 3 is passed straight on to card 5 when allowed.
  if (Mode(RestoreWizardMode::ProfileImage) && elementsNext_) GoTo(RestoreWizardCard::CardOfficeBrowser);
}

// The rows of the data files the backup holds, in the order of the comment.
void RestoreWizardFlow::BuildDataFiles() {
  // Every session item starts ticked; items without a usable plan are unticked below and get no
  // row.
  state_.dataFiles.clear();
  for (auto& item : session_.dataFiles) item.ticked = true;
  std::vector<restore::DataFilePlan> plans;
  try {
    archive::ZipReader reader(archive::ArchivePorts::Of(platform_), session_.archivePath);
    backup::RunObserver quiet;
    backup::BackupReport report(quiet);
    restore::RestoreContext context{platform_, session_, report, quiet, view_};
    // Planning uses a throwaway report and observer, so building the rows writes nothing to the
    // real log.
    plans = restore::PlanDataFiles(context, reader, std::nullopt);
  } catch (const std::exception&) {
    // (An error here also empties the plans, so every item is unticked and the list stays empty.)
    plans.clear();  // a backup that cannot be opened offers nothing
  }
  const char16_t decimal = platform_.locale.DecimalSeparator();
  for (auto& item : session_.dataFiles) {
    const auto plan = std::find_if(plans.begin(), plans.end(), [&](const restore::DataFilePlan& p) {
      return p.item.index == item.index;
    });
    // An item is dropped when it has no plan, or when its plan has no archive entry and is not a
    // skipped OST file.
    if (plan == plans.end() || (!plan->entry && !plan->skipOst)) {
      item.ticked = false;
      continue;
    }
    // When the backup holds no OST files, the caption is built without a size.
    const std::optional<uint64_t> size =
        session_.bNoOstFilesInBackup ? std::nullopt : std::optional<uint64_t>(plan->size);
    state_.dataFiles.push_back(
        {restore::DataFileCaption(item.path, size, decimal), item.path, item.index, true});
  }
  // The list is editable in image mode, or when the target profile has a default data file path.
  state_.dataFileListEnabled = Mode(RestoreWizardMode::ProfileImage) || !session_.ZNUFiles.FDataFile.empty();
}

void RestoreWizardFlow::DataFileClick(size_t row, bool ticked) {
  // Rows past the end are ignored, and only the row with index 0 relinks Filter and Cats.
  if (row >= state_.dataFiles.size()) return;
  state_.dataFiles[row].ticked = ticked;
  if (state_.dataFiles[row].index == 0) LinkFirstDataFile();
  view_.Refresh();
}

void RestoreWizardFlow::DataFilesAll(bool ticked) {
  for (auto& row : state_.dataFiles) row.ticked = ticked;
  LinkFirstDataFile();
  view_.Refresh();
}

// The rules and, from Outlook 2007 on, the categories live in the default data file.
void RestoreWizardFlow::LinkFirstDataFile() {
  // If the backup has no row for index 0, Filter and Cats keep their current state. For example,
  // with a backup from version 11 and row 0 unticked, Filter is disabled and unticked while Cats
  // is left alone.
  const auto first = std::find_if(state_.dataFiles.begin(), state_.dataFiles.end(),
                                  [](const RestoreDataFileRow& row) { return row.index == 0; });
  if (first == state_.dataFiles.end()) return;
  const int saved = session_.BackupedVersion();
  if (saved > 9) Offer(u"Filter", first->ticked);
  if (saved >= 12) Offer(u"Cats", first->ticked);
}

// Only an element the backup marks as saved ("1") is offered; 2 says there was nothing to save.
bool RestoreWizardFlow::Saved(std::u16string_view key) const {
  // The value is read under the key in the ZNTPrefs section of the backup comment; anything but
  // "1", including a missing value, means not offered.
  return backup::ReadCommentValue(session_.comment, u"ZNTPrefs", key) == u"1";
}

void RestoreWizardFlow::OfferElements() {
  // Outlook lines are offered only when neither the mode nor the box says to go without Outlook.
  const bool outlookData = !Mode(RestoreWizardMode::WithoutOutlook) && !Checked(u"WithoutOutlook");
  const bool dataFiles = !state_.dataFiles.empty();
  const int saved = session_.BackupedVersion();
  // All Outlook and Office lines start disabled and unticked, so any early return below leaves
  // none of them offered.
  for (auto key : kOutlookLines) Untick(key, true);
  for (auto key : kOfficeLines) Untick(key, true);
  ownFilesStored_.clear();
  state_.ownFiles.clear();
  ownFilesRemoved_ = false;
  try {
    archive::ZipReader reader(archive::ArchivePorts::Of(platform_), session_.archivePath);
    reader.SetPassword(session_.ZipPassword);
    // An empty archive stops here; Filter is offered before the version check, so older backups
    // still get their rules.
    if (reader.Entries().empty()) return;
    if (outlookData && dataFiles && saved > 9) Offer(u"Filter", true);
    // An unknown program version counts as 0, so it stops here like any version below 4: no own
    // files and no other elements.
    if (ProgramVersionNumber(programVersion_).value_or(0) < 4) return;
    ReadOwnFileList(reader);
  } catch (const std::exception&) {
    return;
  }
  if (outlookData) {
    for (auto key : kOutlookLines)
      if (key != u"Filter" || !Line(key).enabled) Offer(key, Saved(key));
    // From a backup Outlook version of 14 on, NICK is offered whenever data files exist, whatever
    // its saved flag says.
    if (saved >= 14 && dataFiles) Offer(u"NICK", true);
    // When Outlook here is newer than 9, Filter's tick is set to match whether it is enabled.
    if (opening_.outlook.Version > 9 && dataFiles) Line(u"Filter").checked = Line(u"Filter").enabled;
  }
  for (auto key : kOfficeLines) Offer(key, Saved(key));
  // In image mode Cats and the options are unticked but stay enabled.
  if (Mode(RestoreWizardMode::ProfileImage)) {
    Untick(u"Cats");
    for (auto key : kOptionLines) Untick(key);
  }
}

void RestoreWizardFlow::ReadOwnFileList(archive::ZipReader& reader) {
  // Only the first matching entry is read.
  const std::vector<size_t> found = reader.Find(backup::kOwnFilesListEntry);
  if (found.empty()) return;
  std::vector<std::pair<std::u16string, std::u16string>> rows;
  try {
    // If reading fails, nothing has been pushed yet, so the own-files list stays empty.
    for (auto& stored : backup::OwnFilesListNames(reader.ReadToMemory(found.front()), platform_.codePage))
      rows.emplace_back(viewer::ShownOwnFileName(stored, session_.comment), stored);
  } catch (const archive::ArchiveError&) {
    return;
  }
  // The pairs are sorted by shown name, with the stored name breaking ties, and pushed together,
  // so row i of both vectors is the same file; BtnRemoveClick depends on this.
  std::sort(rows.begin(), rows.end());
  for (auto& [shown, stored] : rows) {
    state_.ownFiles.push_back(std::move(shown));
    ownFilesStored_.push_back(std::move(stored));
  }
}

void RestoreWizardFlow::OfferBrowsers() {
  // An archive that cannot be opened counts as having no favorites.
  bool favorites = false;
  try {
    archive::ZipReader reader(archive::ArchivePorts::Of(platform_), session_.archivePath);
    favorites = !reader.Find(backup::kFavoritesArchive).empty();
  } catch (const std::exception&) {
  }
  Offer(u"IE", favorites);
  Line(u"IEDelete") = {u"IEDelete", true, favorites, false, {}};
  ElementLine& edge = state_.elements[backup::kEdgeStatusSlot];
  // The slot's key depends on whether the backup holds Chromium Edge data, but either way it is
  // enabled from the EdgeChrome flag, and the caption override is set only when it is enabled.
  edge.key = std::u16string(backup::EdgeStatusKey(session_.bEdgeChromeInBackup));
  edge.enabled = Saved(u"EdgeChrome");
  edge.checked = false;
  edge.captionOverride = edge.enabled ? std::u16string(backup::kEdgeChromiumCaption) : std::u16string();
  // Browser lines are enabled from their saved flags and are never pre-ticked.
  for (auto key : kBrowserFlags) {
    ElementLine& line = Line(key);
    line.enabled = Saved(key);
    line.checked = false;
  }
  // Opera stays disabled when it is not installed here, even if the backup saved it.
  if (!browsers_.browsers.count(u"Opera")) Untick(u"Opera", true);
}

bool RestoreWizardFlow::LeaveElementCard() {
  // A declined Outlook version question blocks leaving the card.
  if (!elementsNext_) return false;
  // The row ticks are copied back into the session items before the space check, which plans on
  // the session.
  for (auto& item : session_.dataFiles) {
    const auto row = std::find_if(state_.dataFiles.begin(), state_.dataFiles.end(),
                                  [&](const RestoreDataFileRow& r) { return r.index == item.index; });
    item.ticked = row != state_.dataFiles.end() && row->ticked;
  }
  std::vector<restore::SpaceShortage> shortages;
  try {
    archive::ZipReader reader(archive::ArchivePorts::Of(platform_), session_.archivePath);
    backup::RunObserver quiet;
    backup::BackupReport report(quiet);
    restore::RestoreContext context{platform_, session_, report, quiet, view_};
    shortages = restore::CheckDataFileSpace(platform_, restore::PlanDataFiles(context, reader, std::nullopt));
  } catch (const std::exception&) {
  }
  if (shortages.empty()) return true;
  // Shortages are shown and the user stays on the card.
  view_.ShowDataFileSpace(shortages);
  return false;
}

// "5 Zusätzliche Daten".

void RestoreWizardFlow::EnterOfficeBrowserCard() {
  // In without-Outlook mode the visibility and version rules below are skipped.
  if (Mode(RestoreWizardMode::WithoutOutlook)) return;
  const int here = opening_.outlook.Version;
  // IconBars shows only for Outlook 12 and Ribbons from 14 on; below 12, WQParts and OneNote are
  // disabled as well.
  Line(u"IconBars").visible = here == 12;
  Line(u"Ribbons").visible = here >= 14;
  if (here < 12) {
    Untick(u"WQParts", true);
    Untick(u"OneNote", true);
  }
  // IEDelete's enabled state is worked out again on each entry to the card.
  Line(u"IEDelete").enabled = Line(u"IE").checked && Line(u"IE").enabled;
}

bool RestoreWizardFlow::LeaveOfficeBrowserCard() {
  auto& processes = platform_.processControl;
  for (const RunningProgram& program : kPrograms) {
    // Lines that are not chosen, and programs that are not running, are skipped.
    if (!Checked(program.key) || !outlook::IsProcessRunning(processes, program.process)) continue;
    if (program.key == u"WQParts")
      ShowError(msg::kCloseWord);
    else if (program.key == u"OneNote")
      ShowError(msg::kCloseOneNote);
    else
      ShowError(restore::BrowserStillOpenText(program.browser));
    // The leave fails at the first running program, so the user closes it and presses Next again.
    return false;
  }
  const ElementLine& edge = state_.elements[backup::kEdgeStatusSlot];
  // Edge is checked only when its slot is ticked and enabled; visibility is not tested here.
  if (edge.checked && edge.enabled) {
    if (!browsers_.EdgeChromium()) {
      ShowError(msg::kOldEdge);
      return false;
    }
    const std::u16string_view process = browsers::EdgeProcessName(true);
    // Even when the user lets the wizard end Edge, this leave fails; the next Next checks again.
    if (outlook::IsProcessRunning(processes, process)) {
      if (Ask(restore::BrowserStillOpenText(u"Microsoft Edge") + msg::kEndEdgeNow))
        outlook::KillProcessByName(processes, process);
      return false;
    }
  }
  return true;
}

// "6 Eigene Dateien".

void RestoreWizardFlow::OwnFileSelectionChange(const std::vector<size_t>& rows) {
  // Remove is enabled only while at least one row is selected.
  state_.removeOwnFileEnabled = !rows.empty();
  view_.Refresh();
}

void RestoreWizardFlow::BtnRemoveClick(const std::vector<size_t>& rows) {
  std::vector<size_t> sorted = rows;
  // Rows are removed from highest to lowest so that earlier indices stay valid; for example, {1,
  // 3} removes 3 and then 1.
  std::sort(sorted.rbegin(), sorted.rend());
  for (size_t row : sorted) {
    if (row >= state_.ownFiles.size()) continue;
    state_.ownFiles.erase(state_.ownFiles.begin() + static_cast<std::ptrdiff_t>(row));
    ownFilesStored_.erase(ownFilesStored_.begin() + static_cast<std::ptrdiff_t>(row));
    // The removed flag is set only when a row is actually erased; rows out of range are skipped.
    ownFilesRemoved_ = true;
  }
  state_.removeOwnFileEnabled = false;
  view_.Refresh();
}

// "7 Ende der Auswahl".

bool RestoreWizardFlow::SomethingChosen() const {
  // One ticked data file row is enough.
  if (std::any_of(state_.dataFiles.begin(), state_.dataFiles.end(),
                  [](const auto& row) { return row.ticked; }))
    return true;
  for (const ElementLine& line : state_.elements) {
    // IEDelete and WithoutOutlook never count as a choice on their own.
    if (line.key == u"IEDelete" || line.key == u"WithoutOutlook") continue;
    if (line.key == u"OwnFilesIgnore") {
      // OwnFilesIgnore counts the other way round: unticked while own files remain means the own
      // files are chosen.
      if (!line.checked && !state_.ownFiles.empty()) return true;
      continue;
    }
    if (line.checked && line.enabled && line.visible) return true;
  }
  return false;
}

void RestoreWizardFlow::EnterSummaryCard() {
  // The caption changes to Finish even when nothing is chosen; Next is then simply disabled.
  state_.BtnNext.caption = msg::kFinish;
  if (!SomethingChosen()) {
    state_.summary = msg::kNothingChosen;
    state_.summaryRed = true;
    state_.BtnNext.enabled = false;
    return;
  }
  const bool withoutOutlook = Mode(RestoreWizardMode::WithoutOutlook) || Checked(u"WithoutOutlook");
  // Without Outlook the summary names kWithoutOutlookShown; otherwise it names the profile
  // selected on card 2.
  const std::u16string profile = withoutOutlook
                                     ? std::u16string(msg::kWithoutOutlookShown)
                                     : outlook::ProfileDisplayName(profiles_[state_.profileIndex].ProfilName);
  state_.summary = text::Format(msg::kSummary, {state_.backups[state_.selected], profile});
  state_.summaryRed = false;
  state_.BtnNext.enabled = true;
}

}  // namespace zn::app::restorewizard
