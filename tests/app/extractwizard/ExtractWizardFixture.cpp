/*
 * Implements the fixture declared in ExtractWizardFixture.h. RecordingView stands in for the form
 * and records what the flow asks of it: status lines, focus, password prompts and folder choices,
 * with answers taken from queues the test fills. The constructor prepares Bernd's machine: a
 * desktop folder, the backup-folder setting, and an own PST entered as a store of the profile
 * "Büro". AnnasBackup runs a real backup on a separate source machine and caches the files per
 * kind; PutBackup copies them into Bernd's backup folder. Open builds the flow around the view and
 * shows it, and must come before ToDataFiles and State, which both go through flow.
 */
#include "ExtractWizardFixture.h"

#include <algorithm>

#include "ProfileFixture.h"
#include "archive/ZipReader.h"
#include "backup/RunBackup.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "outlook/DataFiles.h"
#include "outlook/ProfileLayout.h"
#include "support/ScriptedPasswordPrompt.h"
#include "text/Utf.h"

namespace zn::app::extractwizard {

namespace {
// Identifiers passed to PstStore and to the store-provider list below, which enter kOwnPst as a
// store of the profile.
constexpr char16_t kStore[] = u"c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3";
constexpr char16_t kService[] = u"d3d3d3d3d3d3d3d3d3d3d3d3d3d3d3d3";
}  // namespace

void RecordingView::Refresh() {
  // Does nothing while flow is unset. It appends the flow's status only when it differs from the
  // last recorded one, so refreshes showing "A", "A", "B" record ["A", "B"].
  if (flow && (statusLines.empty() || statusLines.back() != flow->State().status))
    statusLines.push_back(flow->State().status);
}

// Each prompt is counted, then answered from the passwords queue through AnswerPasswordPrompt.
PasswordAnswer RecordingView::AskPassword(archive::ZipReader& reader) {
  ++passwordPrompts;
  return test::AnswerPasswordPrompt(passwords, reader);
}

// The title is recorded on every call, even when no answer is queued. An empty queue gives
// nullopt, and each queued answer is used once, in order.
std::optional<std::u16string> RecordingView::ChooseFolder(std::u16string_view title, std::u16string_view) {
  folderTitles.emplace_back(title);
  if (folders.empty()) return std::nullopt;
  auto answer = folders.front();
  folders.pop_front();
  return answer;
}

ExtractWizardFixture::ExtractWizardFixture() {
  // The desktop exists both as the shell's Desktop folder and in the file system. The data-file
  // card test expects it as the default target.
  fake.folders.paths[platform::ShellFolder::Desktop] = u"D:\\Profile\\Bernd\\Desktop";
  fake.files.AddFolder(u"D:\\Profile\\Bernd\\Desktop");
  // The saved backup folder is kBackupFolder, which the select card tests expect the wizard to
  // show first.
  foundation::SettingsStore(fake.platform).WriteSettingString(foundation::keys::kBakFolder, kBackupFolder);
  fake.files.AddFile(kOwnPst, "Bernds eigene Daten");
  test::ProfileFixture profile(fake.registry, std::u16string(restore::test::kProfiles16) + u"\\Büro");
  // kOwnPst was added as a file just above, so the profile's store points to an existing file.
  profile.PstStore(kStore, kService, kOwnPst, u"Bernd", true);
  profile.List(outlook::layout::kStoreProviders, {kStore});
}

const BackupFiles& ExtractWizardFixture::AnnasBackup(bool encrypted, uint64_t volumeSize) {
  // Keyed by (encrypted, volumeSize), so each kind of backup is made once per test program and
  // shared by all fixtures. References into a std::map stay valid when later kinds are inserted.
  static std::map<std::pair<bool, uint64_t>, BackupFiles> made;
  BackupFiles& files = made[{encrypted, volumeSize}];
  // A non-empty map means this kind was already made.
  if (!files.empty()) return files;
  restore::test::SourceMachine anna;
  backup::RunObserver observer;
  backup::BackupReport report(observer);
  backup::RunState state;
  state.backupFolder = kBackupFolder;
  state.tempFolder = u"C:\\Users\\Anna\\AppData\\Local\\Temp\\";
  if (encrypted) state.password = u"Geheim";
  if (volumeSize) state.compression = 0;  // stored, so that the data files fill several volumes
  backup::BackupJob job;
  job.outlookVersion = 16;
  job.outlookName = u"Outlook ab 2016";
  job.profile = u"Büro";
  // Both of Anna's data files are backed up.
  job.dataFiles = {{0, restore::test::kPst}, {1, restore::test::kArchivePst}};
  job.volumeSize = volumeSize;
  backup::BackupRun run(anna.fake.platform, job, state, report, observer);
  // On failure, the report text and every prompt shown are joined into the exception message.
  if (!run.RunBackup()) {
    std::u16string why = report.Text();
    for (const auto& shown : anna.fake.prompter.shown()) why += shown.text + u"\n";
    throw std::runtime_error("Anna's backup failed: " + text::ToUtf8(why));
  }
  // The key is the name from "zentrova" on. For "Büro.zentrova001", rfind finds ".zentrova" and
  // substr(dot + 1) gives "zentrova001".
  for (const platform::FileInfo& file : anna.fake.files.List(kBackupFolder, u"*.zentrova*")) {
    const size_t dot = file.name.rfind(u".zentrova");
    files[file.name.substr(dot + 1)] = anna.fake.files.Content(kBackupFolder + file.name);
  }
  return files;
}

// For name "Alt" and suffix "zentrova", this writes D:\Sicherungen\Alt.zentrova. Every file of one
// backup gets the same last-write time.
void ExtractWizardFixture::PutBackup(std::u16string_view name, const BackupFiles& files, uint64_t fileTime) {
  for (const auto& [suffix, bytes] : files) {
    const std::u16string path = std::u16string(kBackupFolder) + std::u16string(name) + u"." + suffix;
    fake.files.AddFile(path, bytes);
    fake.files.SetLastWrite(path, fileTime);
  }
}

ExtractWizardFlow& ExtractWizardFixture::Open(bool withAutomation) {
  ExtractWizardOpening opening;
  opening.buttonCaption = u"Datendateien e&xtrahieren ";
  opening.outlook = {16, 1, u"Outlook ab 2016", u"Outlook ab 2016 (64 Bit)", u"C:\\Office\\OUTLOOK.EXE"};
  ExtractWizardServices services;
  if (withAutomation) services.automation = &automation;
  // Counts every call. When outlookCloses_ is set, it ends the process StartOutlook recorded and
  // reports success; otherwise it reports failure and Outlook keeps running.
  services.closeOutlook = [this] {
    ++outlookCloses;
    if (outlookCloses_) fake.processControl.Terminate(outlookProcess);
    return outlookCloses_;
  };
  flow = std::make_unique<ExtractWizardFlow>(fake.platform, view, std::move(opening), std::move(services));
  // view.flow is set before FormShow, because Refresh records nothing while flow is unset.
  view.flow = flow.get();
  flow->FormShow();
  return *flow;
}

void ExtractWizardFixture::ToDataFiles() {
  // The test password is queued only when the test queued nothing itself.
  if (view.passwords.empty()) view.passwords.push_back(restore::test::kPassword);
  flow->BtnNextClick();
  // Throws when Next left the wizard on any card other than CardExtract.
  if (State().card != ExtractWizardCard::CardExtract)
    throw std::runtime_error("the wizard stayed on its card");
}

std::vector<std::u16string> ExtractWizardFixture::Messages() const {
  std::vector<std::u16string> texts;
  // Every message the fake prompter showed, in order, text only.
  for (const auto& shown : fake.prompter.shown()) texts.push_back(shown.text);
  return texts;
}

bool ExtractWizardFixture::Shown(std::u16string_view text) const {
  const auto texts = Messages();
  // Looks for an exact match with a whole message, not a part of one.
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::vector<std::u16string> ExtractWizardFixture::FilesIn(std::u16string_view folder) {
  std::vector<std::u16string> names;
  // Only files are kept, sorted, so comparisons do not depend on the listing order.
  for (const platform::FileInfo& file : fake.files.List(folder, u"*"))
    if (!file.IsFolder()) names.push_back(file.name);
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::u16string> ExtractWizardFixture::ProfileDataFiles(std::u16string_view profile) {
  outlook::MailProfile read;
  read.ProfilName = std::u16string(profile);
  // Fills read.FDataFile from the profile's registry entries under kProfiles16.
  outlook::ReadDataFiles(fake.platform, read, restore::test::kProfiles16, false);
  return read.FDataFile;
}

}  // namespace zn::app::extractwizard
