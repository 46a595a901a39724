#pragma once
// Two computers in memory for the restore tests: Anna's, on which a backup is made by the real
// backup run, and Bernd's, with other user folders and an Outlook profile of its own, onto which
// it is restored.

#include <map>
#include <string>
#include <vector>

#include "backup/BackupReport.h"
#include "backup/RunObserver.h"
#include "outlook/OutlookInstall.h"
#include "restore/RestoreContext.h"
#include "restore/RestoreSession.h"
#include "support/FakePlatform.h"

namespace zn::restore::test {

inline constexpr char16_t kPst[] = u"C:\\Users\\Anna\\Documents\\Outlook-Dateien\\Büro.pst";
inline constexpr char16_t kArchivePst[] = u"C:\\Users\\Anna\\Documents\\Outlook-Dateien\\Archiv.pst";
inline constexpr char16_t kProfiles16[] = u"Software\\Microsoft\\Office\\16.0\\Outlook\\Profiles";
inline constexpr char16_t kBackup[] = u"D:\\Sicherungen\\Büro.zentrova";
inline constexpr char kPassword[] = "Geheim";

// Anna's computer: Outlook 16 with the profile "Büro" (two PSTs, the first the default store),
// options, signatures, templates, a Word setting with a name outside the code page, own files.
struct SourceMachine {
  zn::test::FakePlatform fake;
  SourceMachine();
  // The backup of these elements (check boxes) with both data files and the own files; its bytes.
  std::string Backup(const std::vector<std::u16string>& elements);
};

// Answers folder questions from a script; pairs nothing.
class ScriptedFolders : public FolderChooser {
 public:
  std::vector<std::u16string> answers;
  std::vector<std::u16string> asked;
  std::u16string ChooseFolder(std::u16string_view title, std::u16string_view) override;
};

// Cancels as a user would: at once, when an archive entry ending so is being extracted, or when an
// element has come to its end.
class CancellingObserver : public backup::RunObserver {
 public:
  bool cancel = false;
  std::u16string cancelDuring;  // the end of an entry's name
  std::u16string cancelAfter;   // the status key of an element
  std::map<std::u16string, int> pictures;
  void ElementPicture(std::u16string_view key, int picture) override {
    pictures[std::u16string(key)] = picture;
    if (key == cancelAfter && picture != 9) cancel = true;
  }
  void ArchiveProgress(std::u16string_view name, uint64_t, uint64_t) override {
    if (!cancelDuring.empty() && name.ends_with(cancelDuring)) cancel = true;
  }
  bool KeepResponsive() override { return cancel; }
};

// Bernd's computer: Outlook 16, his own folders on D:, the profile "Büro" without data files.
struct TargetMachine {
  zn::test::FakePlatform fake;
  CancellingObserver observer;
  backup::BackupReport report{observer};
  ScriptedFolders folders;
  RestoreSession session;

  TargetMachine();
  // The backup placed here and the session set up for it: every element its comment marks as
  // saved, every data file, into the profile "Büro".
  void Prepare(const std::string& archive, RestoreMode mode = RestoreMode::Selective);
  bool Run();
  bool Reported(std::u16string_view line) const;
  std::u16string Text() const { return report.Text(); }
};

}  // namespace zn::restore::test
