#pragma once
// An extract wizard on Bernd's computer in memory (Outlook 2016, the profile "Büro" with a data
// file of its own, backups in D:\Sicherungen\, the desktop D:\Profile\Bernd\Desktop\), with backups
// Anna's computer made by the real backup run, and a form that records what the flow asks of it.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RestoreMachines.h"
#include "app/extractwizard/ExtractWizardFlow.h"
#include "support/FakeOutlookAutomation.h"

namespace zn::app::extractwizard {

inline constexpr char16_t kBackupFolder[] = u"D:\\Sicherungen\\";
inline constexpr char16_t kDesktop[] = u"D:\\Profile\\Bernd\\Desktop\\";
inline constexpr char16_t kOwnPst[] = u"D:\\Daten\\Outlook\\Bernd.pst";

class RecordingView : public ExtractWizardView {
 public:
  ExtractWizardFlow* flow = nullptr;
  std::vector<std::u16string> focus;
  std::deque<std::optional<std::string>> passwords;  // the prompt's answers; none: cancelled
  int passwordPrompts = 0;
  std::deque<std::optional<std::u16string>> folders;  // the folder chooser's answers
  std::vector<std::u16string> folderTitles;
  std::vector<ExtractSpaceShortage> shortages;
  std::vector<std::u16string> helpPages;
  std::vector<std::u16string> statusLines;  // every status line rendered, in order
  bool closed = false;
  std::function<void()> userMeanwhile;  // what the user does while the window handles its messages

  void Refresh() override;
  void FocusControl(std::u16string_view name) override { focus.emplace_back(name); }
  void ProcessMessages() override {
    if (userMeanwhile) userMeanwhile();
  }
  void CloseWizard() override { closed = flow->FormCloseQuery(); }
  PasswordAnswer AskPassword(archive::ZipReader& reader) override;
  std::optional<std::u16string> ChooseFolder(std::u16string_view title, std::u16string_view) override;
  void ShowFreeSpace(const ExtractSpaceShortage& shortage) override { shortages.push_back(shortage); }
  void ShowHelp(std::u16string_view page) override { helpPages.emplace_back(page); }
};

// A backup of Anna's two data files: the archive's files by what follows the name ("zentrova",
// "zentrova001", ...).
using BackupFiles = std::map<std::u16string, std::string>;

struct ExtractWizardFixture {
  restore::test::TargetMachine machine;
  test::FakePlatform& fake = machine.fake;
  test::FakeOutlookAutomation automation;
  RecordingView view;
  int outlookCloses = 0;
  bool outlookCloses_ = true;  // whether Outlook ends when it is asked to close
  uint32_t outlookProcess = 0;
  std::unique_ptr<ExtractWizardFlow> flow;

  ExtractWizardFixture();

  // Made once per kind by Anna's backup run: encrypted with the test password or not, split into
  // volumes of that size or not.
  static const BackupFiles& AnnasBackup(bool encrypted = true, uint64_t volumeSize = 0);
  // name without ".zentrova"; fileTime orders the backups by date.
  void PutBackup(std::u16string_view name, const BackupFiles& files, uint64_t fileTime = 1);

  // Opens the wizard as the main window does; withAutomation false: no automation is lent.
  ExtractWizardFlow& Open(bool withAutomation = true);
  void StartOutlook() { outlookProcess = fake.processControl.AddProgram(u"OUTLOOK.EXE"); }
  const ExtractWizardViewState& State() const { return flow->State(); }
  // Next from the backup card, giving the test password when asked.
  void ToDataFiles();

  std::vector<std::u16string> Messages() const;
  bool Shown(std::u16string_view text) const;
  std::vector<std::u16string> FilesIn(std::u16string_view folder);
  // The data files the profile's entries name.
  std::vector<std::u16string> ProfileDataFiles(std::u16string_view profile = u"Büro");
};

}  // namespace zn::app::extractwizard
