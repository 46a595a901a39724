#pragma once
// The backup run: turns a job into one archive. Settings elements go into the inner archive
// "zntprefs.zip", Internet Explorer favourites into "iefav.zip", own files into "zntfiles.zip";
// the outer archive gets the metadata comment, these files and the data files. What follows
// the run (test, placement, rotation, report file) is not part of it.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backup/ArchiveMetadata.h"
#include "backup/BackupJob.h"
#include "backup/BackupReport.h"
#include "backup/RunArchiveEvents.h"
#include "backup/RunObserver.h"
#include "backup/RunState.h"
#include "backup/StoreNameRule.h"
#include "livecopy/LiveCopyClient.h"
#include "platform/Platform.h"

namespace zn::archive {
class ZipWriter;
}

namespace zn::backup {

// The pages the run's questions offer to show.
enum class RunPage {
  LiveCopyDownload,  // the live-copy program of the bitness of Windows
  AviraGuide,        // excluding the program from Avira's real-time scan
};

// What the run needs from around it; every hook may be left empty.
struct RunHooks {
  std::function<void()> saveReport;  // the report timer: called at most every 10 seconds
  std::function<void(int kind)> logHistory;
  std::function<void()> startOutlook;            // ask the main window to start Outlook again
  std::function<void(RunPage page)> openPage;    // the user answered Yes to a question offering it
  livecopy::LiveCopyClient* liveCopy = nullptr;  // needed when the job reads through shadow copies
  std::chrono::milliseconds reportInterval{10000};
};

class BackupRun {
 public:
  BackupRun(platform::Platform& platform, const BackupJob& job, RunState& state, BackupReport& report,
            RunObserver& observer, RunHooks hooks = {});
  ~BackupRun();

  // True when the archive was written, whatever became of single elements.
  bool RunBackup();

  // The element statuses of the comment's status section, by status key.
  const std::map<std::u16string, int, std::less<>>& Statuses() const { return statuses_; }

 private:
  bool Prepare();
  bool TakePassword();
  void WriteReportHeader();
  bool CreateSettingsArchive();
  bool StartLiveCopy();
  void SaveSettingsElements();
  void SaveBrowsers();
  void EndEdge();
  void SaveFavorites();
  void SaveOwnFiles();
  bool CheckSettingsArchive();
  bool WriteOuterArchive();
  void AddDataFiles();
  void AddAccountPasswords();
  bool WaitForRelease(const std::u16string& path);
  void Finish();
  void Cancelled(const std::u16string& line);
  CommentInput CommentInputFor() const;
  void Status(std::u16string_view text);
  void Picture(const std::u16string& key, int picture);
  void TickReport();
  void OpenPage(RunPage page);
  bool Stopped();
  std::u16string Temp(std::u16string_view name) const;

  platform::Platform& platform_;
  const BackupJob& job_;
  RunState& state_;
  BackupReport& report_;
  RunObserver& observer_;
  RunHooks hooks_;
  StoreNameRule names_;
  RunArchiveEvents events_;
  std::unique_ptr<archive::ZipWriter> prefs_;
  std::unique_ptr<archive::ZipWriter> outer_;
  std::vector<std::u16string> olsFiles_;
  bool oneToOneSaved_ = false;
  std::string accountPasswords_;  // for the encrypted outer archive only
  std::string archivePassword_;   // in the code page
  std::vector<std::u16string> tempFiles_;
  std::map<std::u16string, int, std::less<>> statuses_;
  platform::DateTime startTime_;
  bool dataFileLine_ = false;
  bool liveCopyOpen_ = false;
  std::chrono::steady_clock::time_point lastReportSave_;
};

}  // namespace zn::backup
