#pragma once
// The restore run: puts one backup back onto this computer - data files, the profile's settings
// and accounts, Outlook, Office and Windows elements, browser data, favourites and own files - in
// a fixed order, element by element, never stopping at a failed one. It knows no windows: it
// reports through the observer, asks through the Prompter and the FolderChooser.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "restore/DataFilePlan.h"
#include "restore/RestoreContext.h"

namespace zn::restore {

struct RestoreHooks {
  std::function<void()> saveLog;  // the log timer: called at most every logInterval
  std::chrono::milliseconds logInterval{10000};
};

// The report's line for a run the user cancelled.
inline constexpr char16_t kRestoreCancelledLine[] = u"* ABBRUCH DER WIEDERHERSTELLUNG DURCH BENUTZER! *";

class RestoreRun {
 public:
  RestoreRun(platform::Platform& platform, RestoreSession& session, backup::BackupReport& report,
             backup::RunObserver& observer, FolderChooser& folders, RestoreHooks hooks = {});

  // False when the run did not start: the backup cannot be opened, its password does not fit, or a
  // drive lacks the room for the data files planned onto it (Shortages()). Nothing is changed then.
  bool RunRestore();
  const std::vector<SpaceShortage>& Shortages() const { return shortages_; }
  // The user cancelled; the steps after the one that was running were left out.
  bool Cancelled() const { return cancelled_; }

 private:
  void WriteHeader(const archive::ZipReader& backup);
  void Tick();

  RestoreContext run_;
  RestoreHooks hooks_;
  std::vector<SpaceShortage> shortages_;
  bool cancelled_ = false;
  std::chrono::steady_clock::time_point lastSave_;
};

// The restore log: "<profile>_Restore_<date>.log" (characters no file name may hold as "_") in the
// backup folder, UTF-16 with byte-order mark; in the temp folder when the backup folder refuses
// it. Its path, empty when neither took it.
std::u16string SaveRestoreLog(platform::Platform& platform, const RestoreSession& session,
                              const backup::BackupReport& report);
// Any text saved that way under that name ("FullReport_<stamp>.log").
std::u16string SaveBesideBackup(platform::Platform& platform, const RestoreSession& session,
                                const std::u16string& name, std::u16string_view text);

}  // namespace zn::restore
