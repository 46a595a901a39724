/*
 * Runs one backup from start to end. RunBackup prepares the folders and password, names the
 * archive and writes the report header. It then fills a temporary settings archive with settings
 * elements and browsers, writes optional favorites and own-files archives and checks the settings
 * archive. Last it writes the outer archive from those temp files, the account passwords and the
 * data files. The stages share RunState with the archive callbacks in events_: AllZipStop, polled
 * through Stopped between stages, ends the run early, and IsBackupOkay collects failures.
 * tempFiles_ lists each temp file so that WriteOuterArchive stores it and Finish deletes it.
 */
#include "backup/RunBackup.h"

#include <algorithm>

#include "archive/ArchiveError.h"
#include "archive/EntryName.h"
#include "archive/ZipReader.h"
#include "archive/ZipWriter.h"
#include "backup/ArchiveMetadata.h"
#include "backup/BackupArchive.h"
#include "backup/DriveWait.h"
#include "backup/ElementTable.h"
#include "backup/OpenWithRetry.h"
#include "backup/OwnFileList.h"
#include "backup/OwnFilesListFile.h"
#include "backup/RunPriority.h"
#include "backup/SettingsElementSaver.h"
#include "backup/SettingsElements.h"
#include "browsers/BrowserBackup.h"
#include "browsers/BrowserInstalled.h"
#include "browsers/ChromiumUserData.h"
#include "browsers/FirefoxProfiles.h"
#include "browsers/OperaLocations.h"
#include "foundation/DateFormat.h"
#include "foundation/FileProbes.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "foundation/SizeFormat.h"
#include "foundation/WorkingFolders.h"
#include "livecopy/DrivesForShadowCopyList.h"
#include "outlook/ProcessPrimitives.h"
#include "outlook/ProfileNames.h"
#include "text/Case.h"
#include "text/Format.h"
#include "text/Numbers.h"

namespace zn::backup {
namespace {

using foundation::kBtnOk;
using foundation::kBtnRetryCancel;
using foundation::kMsgError;
using foundation::ShowMessageBox;

// Shown when a ZipWriter cannot be created, for the settings archive as for the outer one.
constexpr std::u16string_view kNotInitialised =
    u"Die Sicherung konnte nicht initialisiert werden!\rDie Daten können nicht gesichert werden.";
// Used both as the status text and as the report line of a cancelled run.
constexpr std::u16string_view kUserCancel = u"* ABBRUCH DER SICHERUNG DURCH BENUTZER! *";
constexpr std::u16string_view kPasswordUnusable =
    u"Das Passwort der Sicherung kann mit der Zeichentabelle dieses Systems nicht zur Verschlüsselung "
    u"verwendet werden. Die Sicherung wird daher nicht erstellt, denn sie wäre nicht verschlüsselt!\r\n\r\n"
    u"Wählen Sie ein Passwort ohne spezielle Unicodezeichen.";
constexpr std::u16string_view kHeldByOtherProgram =
    u"%s \r\rkann nicht gesichert werden, da ein anderes Programm einen exklusiven Zugriff auf zu sichernde "
    u"Datei "
    u"besitzt. Dies kann das Programm sein, dass die Datei selbst verwendet oder andere Programme, die "
    u"während des "
    u"Rechnerbetriebs ständig darauf zugreifen, wie z.B.\r\r - diverse Synchronisationsprogramme, wie "
    u"SYNCING.NET, "
    u"SimpleSyn,...\r - Desktop-Suchprogramme, wie z.B. die Windowssuche oder Copernic Desktop Search,...\r "
    u"- und "
    u"viele andere mehr...\r\rBeenden Sie diese Programme vor dem Start der Sicherung, um eine "
    u"ordnungsgemäße "
    u"Datensicherung zu gewährleisten!";
// CheckSettingsArchive appends the names of the missing entries, one per line.
constexpr std::u16string_view kTamperedPrefs =
    u"Beim Überprüfen der Sicherungsdatei wurde ein Problem festgestellt!\r\n\r\nEinige gesicherte "
    u"Informationen sind "
    u"nicht mehr vorhanden, was auf eine manipulierte Sicherungsdatei hinweist!\r\n";
// The %s takes the product name.
constexpr std::u16string_view kAntivirusHint =
    u"Stellen Sie sicher, dass in Ihrem Antivirenprogramm die Software %s vom Echtzeit Scan ausgenommen ist. "
    u"Nehmen "
    u"Sie die entsprechende Einstellung vor.";
constexpr std::u16string_view kEdgeEnded = u"Microsoft Edge wurde für die Sicherung beendet.";
constexpr std::u16string_view kEdgeStillRunning =
    u"Microsoft Edge läuft. Verlauf, Cookies, Anmeldedaten und Sitzungen werden nur bei geschlossenem "
    u"Browser gesichert und fehlen daher in dieser Sicherung.";
// How long an ended Edge may take to let go of its files.
constexpr int kEdgeEndChecks = 50;
// Together with kEdgeEndChecks this waits at most 50 pauses of 100 ms, about 5 seconds.
constexpr uint32_t kEdgeEndPause = 100;
// CheckSettingsArchive gives up on the 10th failed check, after 9 pauses of 2 s, about 18 seconds.
constexpr int kPrefsTries = 10;
constexpr uint32_t kPrefsTryPause = 2000;

// Files never compressed in the own-files archive.
const std::vector<std::u16string> kNoCompression = {
    u"*.7z",  u"*.ace", u"*.arc", u"*.bin", u"*.cab", u"*.gz",  u"*.gzip",
    u"*.jar", u"*.lha", u"*.lzh", u"*.rar", u"*.uue", u"*.zip", u"*.zoo",
    u"*.jpg", u"*.png", u"*.mp3", u"*.mp4", u"*.mpg", u"*.iso", u"*.vhd"};

using BrowserBackup = browsers::BrowserResult (*)(platform::Platform&, archive::ZipWriter&,
                                                  std::u16string_view, bool, const browsers::BrowserReport&);

// One browser of SaveBrowsers. It holds the job's check box that selects the browser and the
// browser's name, which picks the archive folder and the special cases. The status key is null for
// Edge, whose key depends on the Edge kind. Then come the report title, which may hold a %s, and
// the report lines for a failure and for no data found.
struct BrowserStep {
  const char16_t* checkBox;
  const char16_t* browser;
  BrowserBackup backup;
  const char16_t* statusKey;
  const char16_t* title;
  const char16_t* failed;
  const char16_t* absent;
};

// The order here is the order of saving and of the report sections.
const BrowserStep kBrowserSteps[] = {
    {u"CBSave35", u"Edge", browsers::BackupEdge, nullptr, u"Speichert %s Favoriten:",
     u"Fehler beim Sichern der Microsoft Edge Favoriten!", u"Edge (Chromium) Daten nicht gefunden!"},
    {u"CBSave18", u"Opera", browsers::BackupOpera, u"Opera",
     u"Speichert Opera %s Lesezeichen und weitere Daten:", u"Fehler beim Sichern der Opera Favoriten!",
     u"Opera Favoriten nicht gefunden!"},
    {u"CBSave36", u"Vivaldi", browsers::BackupVivaldi, u"Vivaldi",
     u"Speichert Vivaldi Lesezeichen und weitere Daten:", u"Fehler beim Sichern der Vivaldi Daten!",
     u"Vivaldi Daten nicht gefunden!"},
    {u"CBSave16", u"Firefox", browsers::BackupFirefox, u"Firefox",
     u"Speichert Mozilla Firefox Lesezeichen und Logins:", u"Fehler beim Sichern der Mozilla Firefox Daten!",
     u"Installation von Mozilla Firefox nicht gefunden!"},
    {u"CBSave24", u"Chrome", browsers::BackupChrome, u"Chrome", u"Speichert Chrome Favoriten:",
     u"Fehler beim Sichern der Chrome Favoriten!", u"Google Chrome Favoriten nicht gefunden!"},
    {u"CBSave40", u"Brave", browsers::BackupBrave, u"Brave",
     u"Speichert Brave Lesezeichen und weitere Daten:", u"Fehler beim Sichern der Brave Daten!",
     u"Brave Daten nicht gefunden!"},
};

}  // namespace

// events_ reports through the same prompter, report, observer and state as the run. Every status
// key starts at 0, so CommentInputFor sees each element even when it was never saved. Through the
// tick, progress events of the archive engine drive TickReport.
BackupRun::BackupRun(platform::Platform& platform, const BackupJob& job, RunState& state,
                     BackupReport& report, RunObserver& observer, RunHooks hooks)
    : platform_(platform),
      job_(job),
      state_(state),
      report_(report),
      observer_(observer),
      hooks_(std::move(hooks)),
      names_(report),
      events_(platform.prompter, report, observer, state) {
  for (auto key : StatusKeys(job.edgeChromium)) statuses_.emplace(key, 0);
  events_.SetTick([this] { TickReport(); });
}

BackupRun::~BackupRun() = default;

void BackupRun::Status(std::u16string_view text) {
  observer_.Status(text);
}

void BackupRun::Picture(const std::u16string& key, int picture) {
  observer_.ElementPicture(key, picture);
}

std::u16string BackupRun::Temp(std::u16string_view name) const {
  return state_.tempFolder + std::u16string(name);
}

// Saves the report through the hook at most once per reportInterval. With an interval of 30 s and
// ticks at 10 s and 35 s after the run's start, only the second tick saves, and it restarts the
// interval.
void BackupRun::TickReport() {
  if (!hooks_.saveReport) return;
  const auto now = std::chrono::steady_clock::now();
  if (now - lastReportSave_ < hooks_.reportInterval) return;
  lastReportSave_ = now;
  hooks_.saveReport();
}

void BackupRun::OpenPage(RunPage page) {
  if (hooks_.openPage) hooks_.openPage(page);
}

// Every stage calls this between its steps, so it also keeps report saving going. Once
// KeepResponsive signals a stop, AllZipStop stays set for the rest of the run.
bool BackupRun::Stopped() {
  TickReport();
  if (observer_.KeepResponsive()) state_.AllZipStop = true;
  return state_.AllZipStop;
}

// Returns true only when the outer archive was written and nothing stopped the run. The priority
// object is kept as a local for the whole call.
bool BackupRun::RunBackup() {
  foundation::SettingsStore settings(platform_);
  const RunPriority priority(platform_.system, settings.ReadSettingInteger(foundation::keys::kPriority));
  // Both flags are reset here because the rest of the run and the archive callbacks only ever
  // clear IsBackupOkay and set AllZipStop.
  state_.IsBackupOkay = true;
  state_.AllZipStop = false;
  // Prepare can move tempFolder, so the archive names below are built only afterwards.
  if (!Prepare() || !TakePassword()) return false;

  observer_.Notification(u"Backup wurde gestartet.");
  startTime_ = platform_.locale.Now();
  state_.Datum = ArchiveStamp(startTime_);
  state_.started = std::chrono::system_clock::now();
  const std::u16string base = ArchiveBaseName(job_.profile);
  state_.finalPath = ArchiveName(state_.backupFolder, base, state_.Datum);
  // With MoveAfterZip the archive is built in the temp folder. finalPath keeps the name in the
  // backup folder either way.
  state_.archivePath =
      state_.MoveAfterZip ? ArchiveName(state_.tempFolder, base, state_.Datum) : state_.finalPath;

  lastReportSave_ = std::chrono::steady_clock::now();
  if (hooks_.logHistory) hooks_.logHistory(1);
  // A file left at the archive's path is removed before writing begins.
  platform_.files.RemoveFile(state_.archivePath);
  WriteReportHeader();

  if (!CreateSettingsArchive()) return false;
  // A failed live copy abandons the settings archive and ends the run as stopped.
  if (job_.liveCopy && !StartLiveCopy()) {
    prefs_->Abort();
    state_.IsBackupOkay = false;
    state_.AllZipStop = true;
    return false;
  }
  SaveSettingsElements();
  // Each later stage starts only when no stop was requested. SaveSettingsElements does its own
  // check between elements.
  if (!Stopped()) SaveFavorites();
  if (!Stopped()) SaveOwnFiles();
  // A settings archive that fails the check ends the run before the outer archive is begun.
  if (!Stopped() && !CheckSettingsArchive()) {
    Finish();
    return false;
  }
  // A stop during the last stage is caught here, so no outer archive is begun.
  if (Stopped()) {
    Cancelled(std::u16string(kUserCancel));
    Finish();
    return false;
  }
  const bool written = WriteOuterArchive();
  Finish();
  return written && !state_.AllZipStop;
}

// The password as the archive takes it, in the ANSI code page. One that does not convert whole
// would leave the archive unencrypted or locked with another password than the user's.
bool BackupRun::TakePassword() {
  // An empty password is accepted and gives an unencrypted archive. A non-empty one must convert
  // without loss and to at least one byte.
  bool lossless = true;
  archivePassword_ = platform_.codePage.Encode(state_.password, &lossless);
  if (state_.password.empty() || (lossless && !archivePassword_.empty())) return true;
  report_.Add(kPasswordUnusable);
  ShowMessageBox(platform_.prompter, std::u16string(kPasswordUnusable), {}, kMsgError, kBtnOk);
  state_.IsBackupOkay = false;
  // cancelledBeforeStart marks a run that ends before any archive is begun.
  state_.cancelledBeforeStart = true;
  return false;
}

// A backup folder whose drive never becomes ready cancels the run. The temp folder falls back to
// the backup folder when its drive is missing. It then falls back to the system temp folder when
// the chosen one neither exists nor can be created; this second test runs on the folder the first
// may have replaced.
bool BackupRun::Prepare() {
  if (!WaitForDrive(platform_, state_.backupFolder)) {
    state_.IsBackupOkay = false;
    state_.cancelledBeforeStart = true;
    return false;
  }
  if (!foundation::DriveAvailable(platform_, foundation::DrivePart(state_.tempFolder)))
    state_.tempFolder = state_.backupFolder;
  if (!platform_.files.FolderExists(state_.tempFolder) && platform_.files.MakeFolders(state_.tempFolder) != 0)
    state_.tempFolder = foundation::WithBackslash(platform_.folders.Path(platform::ShellFolder::Temp));
  platform_.files.SetCurrentFolder(state_.tempFolder);
  Status(u"Zu sichernde Daten werden ermittelt...");
  // True when the job has data files. This later decides whether the profile image is saved,
  // whether temp archives are passed by full path and whether data files are added.
  dataFileLine_ = !job_.dataFiles.empty();
  return true;
}

void BackupRun::WriteReportHeader() {
  report_.Add(std::u16string(u"Version  : ") + foundation::kProductName + u" " +
              std::u16string(kProgramVersionText));
  report_.Add(u"Datum    : " + foundation::FormatDateTime(platform_.locale.Now()));
  report_.Add(u"Windows  : " + job_.windowsText);
  report_.Add(u"Outlook  : " +
              (job_.outlookVersion > 0 ? job_.outlookName + job_.outlookBit : u"ohne Outlook"));
  report_.Add(u"Profil   : " + outlook::ProfileDisplayName(job_.profile));
  report_.Add(u"Kommentar: " + job_.comment);
  report_.Separator();
  report_.Add(u"TempDir  : " + state_.tempFolder);
  report_.Add(u"Backup   : " + state_.backupFolder + std::u16string(archive::BareName(state_.finalPath)));
  // The block size line appears only when the archive is split into volumes.
  if (job_.volumeSize > 0)
    report_.Add(u"Blockgröße : " + foundation::FormatSize(static_cast<int64_t>(job_.volumeSize),
                                                          platform_.locale.DecimalSeparator()));
  report_.Separator();
}

bool BackupRun::CreateSettingsArchive() {
  // Any older file of the settings archive's name in the temp folder is removed first.
  const std::u16string path = Temp(kPrefsArchive);
  platform_.files.RemoveFile(path);
  try {
    archive::WriterOptions options;
    options.level = state_.compression;
    prefs_ =
        std::make_unique<archive::ZipWriter>(archive::ArchivePorts::Of(platform_), path, options, &events_);
  } catch (const archive::ArchiveError&) {
    ShowMessageBox(platform_.prompter, std::u16string(kNotInitialised), {}, kMsgError, kBtnOk);
    state_.IsBackupOkay = false;
    return false;
  }
  // Listed only once the writer exists, so that WriteOuterArchive stores it and Finish deletes it.
  tempFiles_.push_back(path);
  return true;
}

bool BackupRun::StartLiveCopy() {
  livecopy::LiveCopyClient* client = hooks_.liveCopy;
  std::vector<std::u16string> paths;
  for (const auto& file : job_.dataFiles) paths.push_back(file.path);
  for (const auto& file : job_.ownFiles) paths.push_back(file);
  // The drives to shadow are worked out from the data files and own files, together with the
  // Windows drive.
  const std::vector<std::u16string> drives = livecopy::DrivesForShadowCopyList(
      foundation::DrivePart(platform_.folders.Path(platform::ShellFolder::Windows)), paths);

  Status(u"Verbindung zum LVC Dienst wird hergestellt...");
  // Without a client or a connection, the services console is opened so the user can start the
  // service.
  if (client == nullptr || !client->Connect()) {
    ShowMessageBox(
        platform_.prompter,
        u"Fehler! Mit dem Live Volume Courier Service kann nicht kommuniziert werden.\r\n\r\nStarten Sie "
        u"den Live Volume Courier Dienst über den Windows Dienste Manager!",
        {}, kMsgError, kBtnOk);
    platform_.processes.Run(u"mmc.exe services.msc", 1, false, nullptr);
    return false;
  }
  // Set only after connecting, so Finish ends only a connection that was actually made.
  liveCopyOpen_ = true;
  // The stop check lets the waits of the live-copy client be cancelled and keeps report saving
  // going.
  const auto stop = [this] { return Stopped(); };
  const livecopy::BitnessResult bitness = client->CheckBitness(stop);
  if (bitness == livecopy::BitnessResult::NoAnswer) {
    ShowMessageBox(platform_.prompter, u"Keine Antwort vom Live Volume Courier erhalten!", {}, kMsgError,
                   kBtnOk);
    return false;
  }
  if (bitness == livecopy::BitnessResult::WrongBitness) {
    const std::u16string bits = text::IntText(client->WindowsBits()) + u"Bit";
    ShowMessageBox(
        platform_.prompter,
        text::Format(u"Sie haben die falsche Version des Live Volume Couriers installiert. Für ihr %s "
                     u"Windows-System müssen Sie die %s Version des Programms installieren!",
                     {bits, bits}),
        {}, kMsgError, kBtnOk);
    if (ShowMessageBox(platform_.prompter,
                       u"Möchten Sie die Downloadseite des Live Volume Courier Programms öffnen?", {},
                       foundation::kMsgQuestion, foundation::kBtnYesNo) == platform::kIdYes)
      OpenPage(RunPage::LiveCopyDownload);
    return false;
  }
  Status(u"Schattenkopien werden erstellt. Bitte warten...");
  std::u16string list;
  for (const auto& drive : drives) list += drive + u";";
  report_.Add(u"Schattenkopie wird erzeugt: " + list);
  if (client->CreateShadowCopies(drives, stop) != livecopy::ShadowResult::Created) return false;
  // names_ takes the client's table, which AddDataFiles then uses to read the data files through
  // the shadow copies.
  names_.SetShadowDrives(&client->Table());
  return true;
}

// Saves each ticked settings element into the settings archive and records each outcome in
// statuses_. Picture 9 shows while an element is saved, then the outcome's picture. Browsers go
// into the same archive before it is closed, or before it is abandoned when the run was stopped.
// An error on closing fails the backup.
void BackupRun::SaveSettingsElements() {
  SettingsElementSaver saver(platform_, *prefs_, report_, names_, events_, state_);
  const SettingsContext context = SettingsContextOf(platform_, job_);
  for (const auto& element : SettingsElements(context)) {
    if (Stopped()) break;
    if (!job_.Has(element.checkBox)) continue;
    Picture(element.statusKey, 9);
    const ElementOutcome outcome = saver.Save(element);
    statuses_[element.statusKey] = outcome.status;
    Picture(element.statusKey, outcome.picture);
    Status({});
  }
  // The restore carries the data files over from the profile's own entries, whatever was ticked.
  if (dataFileLine_ && job_.outlookVersion > 0 && !Stopped())
    saver.SaveProfileImage(ProfileImageSource(context));
  // olsFiles_ is what CheckSettingsArchive later expects to find in the archive.
  olsFiles_ = saver.OLSFiles();
  // The 1:1 option counts as saved only when both of its files were stored.
  oneToOneSaved_ = job_.Has(u"CBSaveOpt1") && saver.Saved(u"PREF_O1x1.OLS") && saver.Saved(u"PREFS1X1.OLS");
  accountPasswords_ = saver.TakeAccountPasswords();
  SaveBrowsers();
  try {
    if (state_.AllZipStop)
      prefs_->Abort();
    else
      prefs_->Close();
  } catch (const archive::ArchiveError& error) {
    report_.Add(error.message() + u" " + error.fileName());
    state_.IsBackupOkay = false;
  }
}

// Only for the report line. Edge and Firefox yield an empty folder, so no folder line is written
// for them.
static std::u16string BrowserFolder(platform::Platform& platform, const std::u16string& browser,
                                    int operaVersion) {
  if (browser == u"Opera") return browsers::OperaProfileFolder(platform, operaVersion);
  if (browser == u"Vivaldi") return browsers::ChromiumUserData(platform, browsers::ChromiumBrowser::Vivaldi);
  if (browser == u"Chrome") return browsers::ChromiumUserData(platform, browsers::ChromiumBrowser::Chrome);
  if (browser == u"Brave") return browsers::ChromiumUserData(platform, browsers::ChromiumBrowser::Brave);
  return {};
}

void BackupRun::SaveBrowsers() {
  for (const auto& step : kBrowserSteps) {
    if (Stopped()) return;
    if (!job_.Has(step.checkBox)) continue;
    const std::u16string browser(step.browser);
    const std::u16string statusKey(step.statusKey ? step.statusKey : EdgeStatusKey(job_.edgeChromium));
    const std::u16string folder = browser == u"Edge"
                                      ? (job_.edgeChromium ? u"BROWSER\\EdgeChrome\\" : u"BROWSER\\Edge\\")
                                      : u"BROWSER\\" + browser + u"\\";
    Picture(statusKey, 9);
    // A blank line opens each browser section except Edge's, which comes first.
    if (browser != u"Edge") report_.Add({});
    if (browser == u"Edge")
      report_.Add(text::Format(step.title, {u"Microsoft Edge"}));
    else if (browser == u"Opera")
      report_.Add(text::Format(step.title, {text::IntText(job_.operaVersion)}));
    else
      report_.Add(step.title);
    report_.Separator();
    const std::u16string dataFolder = BrowserFolder(platform_, browser, job_.operaVersion);
    if (!dataFolder.empty()) report_.Add(dataFolder);
    // Edge is ended first so that its files can be read.
    if (browser == u"Edge") EndEdge();
    // Quiet while the browser is saved: an unreadable file is reported and left out without
    // asking.
    events_.SetQuiet(true);
    browsers::BrowserResult result = browsers::kBrowserFailed;
    try {
      result = step.backup(platform_, *prefs_, folder, report_.FullReport(),
                           [this](std::u16string_view line) { report_.Add(line); });
    } catch (const std::exception&) {
      // An exception during a stop ends all browser saving. Otherwise the result stays failed and
      // the browser is reported as failed.
      if (state_.AllZipStop) return;
    }
    events_.SetQuiet(false);
    // Picture 1 stands for done and 0 for a failure, which also fails the backup. Picture 2 means
    // no data was found.
    int picture = 1;
    if (result == browsers::kBrowserFailed) {
      report_.Add(step.failed);
      state_.IsBackupOkay = false;
      picture = 0;
    } else if (result != browsers::kBrowserDone) {
      report_.Add(step.absent);
      observer_.ElementAbsent(statusKey, step.absent);
      picture = 2;
    }
    statuses_[statusKey] = picture;
    Picture(statusKey, picture);
  }
}

// A task's run cannot ask the user to close Edge; the task file says whether it is ended.
void BackupRun::EndEdge() {
  // Does nothing when Edge is not running. With closeEdge the process is killed and polled until
  // it is gone or the checks run out. The report line follows the last check, so an Edge that
  // outlives the wait, or one not to be closed, is reported as still running.
  auto& processes = platform_.processControl;
  const std::u16string_view edge = browsers::EdgeProcessName(job_.edgeChromium);
  if (!outlook::IsProcessRunning(processes, edge)) return;
  if (job_.closeEdge) {
    outlook::KillProcessByName(processes, edge);
    for (int i = 0; i < kEdgeEndChecks && outlook::IsProcessRunning(processes, edge); ++i)
      platform_.system.Pause(kEdgeEndPause);
  }
  report_.Add(outlook::IsProcessRunning(processes, edge) ? kEdgeStillRunning : kEdgeEnded);
}

// Runs only when selected. A missing folder, or one without any .url file, gives picture 2 and no
// archive. Hidden files are left out of the selection. The favorites go into their own temp
// archive, which is listed in tempFiles_ only after it closed without error.
void BackupRun::SaveFavorites() {
  if (!job_.Has(u"CBSave6")) return;
  report_.Separator();
  report_.Add(text::Format(u"Speichert %s Favoriten:", {u"Internet Explorer"}));
  const std::u16string folder = platform_.folders.Path(platform::ShellFolder::Favorites);
  if (folder.empty() || !platform_.files.FolderExists(folder)) {
    report_.Add(u"Internet Explorer Favoriten nicht gefunden!");
    Picture(u"IE", 2);
    return;
  }
  archive::FileSelection selection;
  selection.baseFolder = foundation::WithBackslash(folder);
  selection.masks = {u"*.*"};
  selection.recursive = true;
  selection.skipAttributes = platform::kAttrHidden;
  const auto files = archive::SelectFiles(platform_.files, selection);
  const bool hasLinks = std::any_of(files.begin(), files.end(), [](const archive::SelectedFile& f) {
    return text::EndsWithNoCase(f.path, u".url");
  });
  if (!hasLinks) {
    report_.Add(text::Format(u"%s Favoriten übersprungen, da keine Favoriten vorhanden sind.",
                             {u"Internet Explorer"}));
    Picture(u"IE", 2);
    return;
  }
  Picture(u"IE", 9);
  try {
    archive::WriterOptions options;
    options.level = state_.compression;
    archive::ZipWriter favorites(archive::ArchivePorts::Of(platform_), Temp(kFavoritesArchive), options,
                                 &events_);
    events_.SetQuiet(true);
    const archive::AddResult added = favorites.AddFiles(selection);
    events_.SetQuiet(false);
    favorites.Close();
    tempFiles_.push_back(Temp(kFavoritesArchive));
    report_.Add(u"Ordner: " + folder);
    report_.Add(text::Format(u"%s Elemente gesichert.", {text::IntText(static_cast<int64_t>(added.stored))}));
    Picture(u"IE", 1);
  } catch (const archive::ArchiveError& error) {
    report_.Add(error.message() + u" " + error.fileName());
    state_.IsBackupOkay = false;
    Picture(u"IE", 0);
  }
}

// Stores the job's own entries relative to Documents in their own temp archive. It leaves out
// .zentrova files and reparse points and does not compress the listed types. The hook collects the
// names actually stored; they are sorted, reported and written to the list entry. That entry is
// listed in tempFiles_ only when it was written. A cancel ends the stage with no report line and
// no final picture.
void BackupRun::SaveOwnFiles() {
  if (job_.ownFiles.empty()) return;
  report_.Separator();
  report_.Add(u"Eigene Dateien sichern:");
  std::u16string masks;
  for (const auto& mask : kNoCompression) masks += (masks.empty() ? u"" : u",") + mask;
  report_.Add(masks);
  Picture(u"OwnFiles", 9);
  const std::u16string documents =
      foundation::WithBackslash(platform_.folders.Path(platform::ShellFolder::Documents));
  archive::FileSelection selection;
  selection.baseFolder = documents;
  selection.storeMode = archive::StoreMode::Relative;
  selection.exclusions = {u"*.zentrova"};
  selection.noCompression = kNoCompression;
  selection.skipAttributes = platform::kAttrReparsePoint;
  std::vector<std::u16string> stored;
  // A file inside a chosen folder that was also chosen by itself is stored once.
  selection.storeNameHook = [&](std::u16string_view, std::u16string& name) {
    // Names compare without case, so "Brief.doc" stored through its folder is not stored again as
    // a single file.
    if (std::any_of(stored.begin(), stored.end(), [&](const auto& s) { return text::EqualsNoCase(s, name); }))
      return false;
    stored.push_back(name);
    return true;
  };
  try {
    archive::WriterOptions options;
    options.level = state_.compression;
    archive::ZipWriter files(archive::ArchivePorts::Of(platform_), Temp(kFilesArchive), options, &events_);
    events_.SetQuiet(true);
    size_t added = 0;
    // Folders bring their subfolders; a single file is that file only, not every file of its
    // name further down.
    for (const bool folders : {true, false}) {
      selection.masks.clear();
      for (const auto& entry : job_.ownFiles)
        if (IsOwnFolderEntry(entry) == folders) selection.masks.push_back(entry);
      selection.recursive = folders;
      if (!selection.masks.empty()) added += files.AddFiles(selection).stored;
    }
    events_.SetQuiet(false);
    files.Close();
    tempFiles_.push_back(Temp(kFilesArchive));
    std::sort(stored.begin(), stored.end());
    for (const auto& name : stored) report_.Add(name);
    if (platform_.files.WriteAll(Temp(kOwnFilesListEntry), OwnFilesListBytes(stored, platform_.codePage)) ==
        0)
      tempFiles_.push_back(Temp(kOwnFilesListEntry));
    report_.Add(text::Format(u"%s Elemente gesichert.", {text::IntText(static_cast<int64_t>(added))}));
    Picture(u"OwnFiles", 1);
  } catch (const archive::ArchiveError& error) {
    if (error.code() == archive::ErrorCode::Cancelled) return;
    report_.Add(error.message() + u" " + error.fileName());
    state_.IsBackupOkay = false;
    Picture(u"OwnFiles", 0);
  }
}

// Waits until the settings archive can be opened for exclusive reading, then opens it. Every OLS
// file the saver stored must be an entry, with names compared without case. Missing names are
// reported and shown with the antivirus hint, and they fail the backup.
bool BackupRun::CheckSettingsArchive() {
  const std::u16string path = Temp(kPrefsArchive);
  int tries = 0;
  while (!platform_.files.CanOpen(path, platform::OpenCheck::ReadExclusive)) {
    if (++tries >= kPrefsTries) {
      Cancelled(text::Format(
          u"Auf die von der Software erstellte Sicherungsdatei %s kann auch nach %s Versuchen, nicht "
          u"zugegriffen "
          u"werden! Das System verweigert den Zugriff!\r\n\r\nDie Sicherung kann daher nicht fehlerfrei "
          u"durchgeführt werden und muss abgebrochen werden!",
          {path, text::IntText(kPrefsTries)}));
      return false;
    }
    platform_.system.Pause(kPrefsTryPause);
  }
  AfterRunContext run{platform_, state_, report_, observer_};
  const auto reader = OpenWithRetry(run, path);
  if (!reader) {
    state_.IsBackupOkay = false;
    return false;
  }
  std::u16string missing;
  for (const auto& name : olsFiles_) {
    const bool found =
        std::any_of(reader->Entries().begin(), reader->Entries().end(),
                    [&](const auto& entry) { return text::EqualsNoCase(entry.FileName(), name); });
    if (!found) missing += name + u"\r\n";
  }
  if (missing.empty()) return true;
  report_.Add(std::u16string(kTamperedPrefs) + missing);
  ShowMessageBox(platform_.prompter,
                 std::u16string(kTamperedPrefs) + missing + u"\r\n" +
                     text::Format(kAntivirusHint, {foundation::kProductName}),
                 {}, kMsgError, kBtnOk);
  // The guide is offered only when the process avgnt.exe is running.
  if (outlook::IsProcessRunning(platform_.processControl, u"avgnt.exe") &&
      ShowMessageBox(
          platform_.prompter,
          u"Für die Software Avira Antivirus steht eine ausführliche Anleitung bereit. Soll sie angezeigt "
          u"werden?",
          {}, foundation::kMsgQuestion, foundation::kBtnYesNo) == platform::kIdYes)
    OpenPage(RunPage::AviraGuide);
  state_.IsBackupOkay = false;
  return false;
}

// Gathers what BuildComment writes into the outer archive's comment. The auto-archive file is
// named only when it exists, and the user folder is empty when %USERPROFILE% does not expand.
CommentInput BackupRun::CommentInputFor() const {
  CommentInput input;
  input.oneToOne = oneToOneSaved_;
  input.outlookVersion = text::IntText(job_.outlookVersion);
  input.bitness = job_.outlookBit;
  input.userName = platform_.system.UserName();
  input.profile = job_.profile;
  input.operaVersion = job_.operaVersion;
  input.date = startTime_;
  input.comment = job_.comment;
  input.userFolder = platform_.system.ExpandEnvironment(u"%USERPROFILE%").value_or(u"");
  input.appDataFolder = platform_.folders.Path(platform::ShellFolder::RoamingAppData);
  input.localAppDataFolder = platform_.folders.Path(platform::ShellFolder::LocalAppData);
  input.documentsFolder = platform_.folders.Path(platform::ShellFolder::Documents);
  input.allDataFiles = job_.allDataFiles;
  input.noOstFiles = job_.excludeOst;
  for (const auto& file : job_.dataFiles) input.dataFiles.push_back({file.n, file.path});
  input.links = job_.links;
  if (!job_.autoArchiveFile.empty() && platform_.files.FileExists(job_.autoArchiveFile))
    input.autoArchiveFile = job_.autoArchiveFile;
  input.edgeChromium = job_.edgeChromium;
  // The restore pairs Firefox's profiles by these, so that no profile's bookmarks and logins land
  // in another one.
  for (auto& profile : browsers::FirefoxProfileNames(platform_, browsers::FirefoxProfilesIni(platform_)))
    input.firefoxProfiles.push_back({std::move(profile.name), std::move(profile.path)});
  // Every status key goes in with its last value, including keys of elements never saved.
  for (const auto& [key, status] : statuses_) input.statuses[key] = static_cast<ElementStatus>(status);
  return input;
}

bool BackupRun::WriteOuterArchive() {
  try {
    archive::WriterOptions options;
    options.level = state_.compression;
    options.password = archivePassword_;
    options.volumeSize = job_.volumeSize;
    outer_ = std::make_unique<archive::ZipWriter>(archive::ArchivePorts::Of(platform_), state_.archivePath,
                                                  options, &events_);
  } catch (const archive::ArchiveError&) {
    ShowMessageBox(platform_.prompter, std::u16string(kNotInitialised), {}, kMsgError, kBtnOk);
    state_.IsBackupOkay = false;
    return false;
  }
  // Counts the data files that will be stored: with excludeOst, "a.pst" counts and "b.ost" does
  // not.
  const size_t toSave = std::count_if(
      job_.dataFiles.begin(), job_.dataFiles.end(),
      [&](const JobDataFile& f) { return !(job_.excludeOst && text::EndsWithNoCase(f.path, u".ost")); });
  // The Filter and Cats statuses are derived from the Outlook version and this count. This happens
  // before the comment that carries them is built.
  statuses_[u"Filter"] = static_cast<int>(FilterStatus(job_.outlookVersion, toSave));
  statuses_[u"Cats"] = static_cast<int>(
      CatsStatus(job_.outlookVersion, toSave, static_cast<ElementStatus>(statuses_[u"Cats"])));
  try {
    // The comment is set before any entry is added.
    outer_->SetComment(BuildComment(platform_.codePage, CommentInputFor()));
    names_.SetZipFolder({});
    for (const auto& path : tempFiles_) {
      // With data files the temp archives are passed by full path, otherwise by bare name.
      const std::u16string stored = dataFileLine_ ? path : std::u16string(archive::BareName(path));
      outer_->AddFile(path, stored);
    }
    AddAccountPasswords();
    if (dataFileLine_) AddDataFiles();
    if (Stopped()) {
      outer_->Abort();
      Cancelled(std::u16string(kUserCancel));
      return false;
    }
    // Zeroed before Close so that a failing Close leaves 0, which Finish takes to mean no finished
    // archive.
    state_.BackupFileSizeAfterComplete = 0;
    outer_->Close();
    state_.BackupFileSizeAfterComplete = outer_->ArchiveSize();
    state_.RemNumDisks = outer_->VolumeCount();
  } catch (const archive::ArchiveError& error) {
    // Any error abandons the archive. A cancel is reported as a cancel, any other error as a store
    // failure.
    outer_->Abort();
    if (error.code() == archive::ErrorCode::Cancelled || state_.AllZipStop) {
      Cancelled(std::u16string(kUserCancel));
      return false;
    }
    report_.Add(StoreFailureLine(error));
    state_.IsBackupOkay = false;
    return false;
  }
  return true;
}

// The account passwords are stored only in an encrypted archive. The buffer is overwritten with
// zeros before it is emptied.
void BackupRun::AddAccountPasswords() {
  if (accountPasswords_.empty() || archivePassword_.empty()) return;
  outer_->AddFromMemory(kAccountPasswordsEntry, accountPasswords_);
  std::fill(accountPasswords_.begin(), accountPasswords_.end(), '\0');
  accountPasswords_.clear();
}

// Asks again for as long as the file stays in use. Cancel records the file as locked, fails the
// backup and returns false so that the caller skips the file.
bool BackupRun::WaitForRelease(const std::u16string& path) {
  while (foundation::FileInUse(platform_.files, path)) {
    const int answer = ShowMessageBox(platform_.prompter, text::Format(kHeldByOtherProgram, {path}), {},
                                      foundation::kMsgWarning, kBtnRetryCancel);
    if (answer == platform::kIdRetry) continue;
    report_.Add(u"Zugriffsfehler!");
    report_.Add(path + u" wurde nicht gesichert!");
    state_.IsBackupOkay = false;
    state_.lockedFiles.push_back(path);
    return false;
  }
  return true;
}

void BackupRun::AddDataFiles() {
  report_.Separator();
  report_.Add(u"Speichert Datendateien... ");
  report_.Separator();
  Picture(u"DataFiles", 9);
  // Not quiet: a data file the engine cannot read is asked about through RunArchiveEvents.
  events_.SetQuiet(false);
  for (const auto& file : job_.dataFiles) {
    if (Stopped()) return;
    if (job_.excludeOst && text::EndsWithNoCase(file.path, u".ost")) {
      report_.Add(text::Format(u" Datei %s wurde übersprungen und nicht gesichert.", {file.path}));
      continue;
    }
    std::u16string source = file.path;
    // With shadow copies the file is read from its shadow path and never waited for; otherwise it
    // must first be released.
    if (names_.ReadsThroughShadows()) {
      source = hooks_.liveCopy->PathToRead(file.path);
    } else if (!WaitForRelease(file.path)) {
      continue;
    }
    report_.Add(file.path);
    // The size comes from the file actually read, and is 0 when that file cannot be statted.
    const auto info = platform_.files.Stat(source);
    const uint64_t size = info ? info->size : 0;
    // Only files the writer accepted are recorded, under their original path.
    if (outer_->AddFile(source, names_.Apply(file.path))) state_.dataFiles.push_back({file.path, size});
  }
  const int picture = state_.dataFiles.empty() ? 0 : 1;
  // When state_.dataFiles is empty after the loop, both the data files and the backup count as
  // failed.
  if (state_.dataFiles.empty()) {
    ShowMessageBox(platform_.prompter, u"Die Datendateien konnten nicht gesichert werden.", {}, kMsgError,
                   kBtnOk);
    report_.Add(u"Fehler beim Sichern der Datendateien!");
    state_.IsBackupOkay = false;
  }
  Picture(u"DataFiles", picture);
  // From Outlook version 10 the rules, and from version 12 the categories, take the picture of the
  // data files.
  if (job_.outlookVersion > 9) {
    report_.Add(u"Nachrichtenregeln werden ab Outlook XP mit Datendatei gesichert");
    Picture(u"Filter", picture);
  }
  if (job_.outlookVersion > 11) {
    report_.Add(std::u16string(FindElement(u"CBSave7")->note));
    Picture(u"Cats", picture);
  }
}

// Marks the run stopped and failed and writes the given line to the report.
void BackupRun::Cancelled(const std::u16string& line) {
  state_.AllZipStop = true;
  state_.IsBackupOkay = false;
  Status(u"Status: " + std::u16string(kUserCancel));
  report_.Add(line);
}

// Clears the account passwords and deletes each temp file, including the own-files list whether or
// not it was listed. It also ends a live copy that was connected and calls the Outlook start hook.
// Only a run whose outer archive closed with a size gets the volume count line and a report save.
void BackupRun::Finish() {
  std::fill(accountPasswords_.begin(), accountPasswords_.end(), '\0');
  for (const auto& path : tempFiles_) platform_.files.RemoveFile(path);
  platform_.files.RemoveFile(Temp(kOwnFilesListEntry));
  if (liveCopyOpen_ && hooks_.liveCopy) hooks_.liveCopy->Finish();
  liveCopyOpen_ = false;
  if (hooks_.startOutlook) hooks_.startOutlook();
  if (state_.AllZipStop || !outer_ || state_.BackupFileSizeAfterComplete == 0) return;
  report_.Separator();
  report_.Add(
      text::Format(u"Anzahl an (aufgeteilten) Sicherungsdateien: %s", {text::IntText(state_.RemNumDisks)}));
  if (hooks_.saveReport) hooks_.saveReport();
}

}  // namespace zn::backup
