/*
 * Provides shared setup for tests of what follows a finished run. It builds the in-memory platform
 * with a fixed drive D and the backup and temp folders, plus a RunState for a profile. It then
 * wires a BackupReport and an AfterRunContext to a RecordingObserver. Tests drive the context and
 * then inspect the report's lines, the prompter's messages and what the observer recorded.
 */
#pragma once
// A run that has finished its archive, over the in-memory platform: backup folder D:\Sicherung\,
// temp folder C:\Temp\, and an observer that keeps what it was shown.

#include <string>
#include <utility>
#include <vector>

#include "backup/AfterRunContext.h"
#include "support/FakePlatform.h"

namespace zn::backup::test {

// Keeps every status, notification and percentage it receives, in order, for later checks.
// KeepResponsive answers with cancel, so a test can ask the run to stop by setting it.
class RecordingObserver : public RunObserver {
 public:
  void Status(std::u16string_view text, StatusColour colour) override { statuses.emplace_back(text, colour); }
  void Notification(std::u16string_view text) override { notifications.emplace_back(text); }
  void Percentage(int percent) override { percentages.push_back(percent); }
  bool KeepResponsive() override { return cancel; }

  std::vector<std::pair<std::u16string, StatusColour>> statuses;
  std::vector<std::u16string> notifications;
  std::vector<int> percentages;
  bool cancel = false;
};

struct AfterRunFixture {
  AfterRunFixture() {
    // Drive D is a fixed NTFS volume of 100 GiB, that is 100 << 30 bytes.
    fake.volumes.drives[u'D'] = {{u"Backup", u"NTFS"}, platform::DriveKind::Fixed, 100ull << 30};
    fake.files.AddFolder(u"D:\\Sicherung");
    fake.files.AddFolder(u"C:\\Temp");
    state.profile = u"Outlook";
    state.backupFolder = u"D:\\Sicherung\\";
    state.tempFolder = u"C:\\Temp\\";
  }

  // Compares whole lines, so a report line must match exactly, including any embedded CR LF.
  bool ReportHas(std::u16string_view line) const {
    for (const auto& l : report.Lines())
      if (l == line) return true;
    return false;
  }
  bool Shown(std::u16string_view text) const {
    for (const auto& m : fake.prompter.shown())
      if (m.text == text) return true;
    return false;
  }

  // These lines must stay in this order, since members initialise in declaration order: report
  // needs observer, and run needs fake, state, report and observer.
  zn::test::FakePlatform fake;
  RunState state;
  RecordingObserver observer;
  BackupReport report{observer};
  AfterRunContext run{fake.platform, state, report, observer};
};

}  // namespace zn::backup::test
