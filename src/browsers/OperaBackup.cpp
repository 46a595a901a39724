// The backup of Opera: the Chromium-based one by its profile folder, the classic one by its
// ".adr" files.
#include "archive/ArchiveError.h"
#include "browsers/BrowserArchive.h"
#include "browsers/BrowserBackup.h"
#include "browsers/BrowserInstalled.h"
#include "browsers/OperaLocations.h"
#include "outlook/ProcessPrimitives.h"

namespace zn::browsers {

namespace {

// Files Opera keeps open while it runs.
constexpr const char16_t* kOpenWhileRunning[] = {u"Affiliation Database",
                                                 u"Affiliation Database-journal",
                                                 u"Cookies",
                                                 u"Cookies-journal",
                                                 u"DIPS",
                                                 u"DIPS-journal",
                                                 u"Current Tabs",
                                                 u"Current Session",
                                                 u"Favicons",
                                                 u"Favicons-journal",
                                                 u"History",
                                                 u"History-journal",
                                                 u"Login Data",
                                                 u"Login Data-journal",
                                                 u"Network Action Predictor",
                                                 u"Network Action Predictor-journal",
                                                 u"Shortcuts",
                                                 u"Shortcuts-journal",
                                                 u"Web Data",
                                                 u"Web Data-journal",
                                                 u"Visited Links",
                                                 u"LOCK",
                                                 u"lockfile",
                                                 u"*.lock"};

// Stores the whole profile folder, top level plus "Sessions", relative to that folder, without
// "ssdfp*" and log files. The exclusion list depends on whether opera.exe runs at the moment of
// the check.
BrowserResult BackupChromiumOpera(platform::Platform& platform, int version, const StoreTarget& target) {
  archive::FileSelection selection;
  selection.baseFolder = OperaProfileFolder(platform, version);
  // A missing profile folder means kBrowserNotFound, and nothing is added to the archive.
  if (!platform.files.FolderExists(selection.baseFolder)) return kBrowserNotFound;
  selection.storeMode = archive::StoreMode::Relative;
  selection.masks = {u"*.*", u"Sessions\\*.*"};
  selection.exclusions = {u"ssdfp*", u"*.log"};
  // When Opera is not running, the files of kOpenWhileRunning are stored like any other.
  if (outlook::IsProcessRunning(platform.processControl, u"opera.exe")) {
    selection.exclusions.insert(selection.exclusions.end(), std::begin(kOpenWhileRunning),
                                std::end(kOpenWhileRunning));
  }
  return StoreProfileFiles(target, std::move(selection));
}

// The classic Opera counts as present only if its profile folder holds at least one ".adr" file.
// Only those files and "speeddial.ini" are stored.
BrowserResult BackupClassicOpera(platform::Platform& platform, int version, const StoreTarget& target) {
  archive::FileSelection selection;
  selection.baseFolder = OperaProfileFolder(platform, version);
  if (!platform.files.FolderExists(selection.baseFolder)) return kBrowserNotFound;
  if (platform.files.List(selection.baseFolder, u"*.adr").empty()) return kBrowserNotFound;
  selection.storeMode = archive::StoreMode::Relative;
  selection.masks = {u"*.adr", u"speeddial.ini"};
  return StoreProfileFiles(target, std::move(selection));
}

}  // namespace

// Checks the installation by name, then chooses by the major version. Above kLastClassicOpera (14)
// the Chromium layout is used: 15 goes there, while 12 goes to the classic one. A version of 0,
// meaning no version information, is also treated as classic.
BrowserResult BackupOpera(platform::Platform& platform, archive::ZipWriter& archive,
                          std::u16string_view entryPrefix, bool fullReport, const BrowserReport& report) {
  if (!BrowserInstalled(platform, u"Opera")) return kBrowserNotFound;
  // One target bundles archive, entry prefix and report settings for whichever branch runs.
  const StoreTarget target{archive, entryPrefix, fullReport, report};
  int version = OperaVersion(platform);
  // The version already read is passed on, so OperaProfileFolder asks OperaVersion again only when
  // it is 0.
  if (version > kLastClassicOpera) return BackupChromiumOpera(platform, version, target);
  return BackupClassicOpera(platform, version, target);
}

}  // namespace zn::browsers
