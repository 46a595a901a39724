#pragma once
// A restore wizard on Bernd's computer in memory (Outlook 2016, the profile "Büro" without data
// files, backups in D:\Sicherungen\), with backups Anna's computer made by the real backup run,
// and a form that records what the flow asks of it.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RestoreMachines.h"
#include "app/restorewizard/RestoreWizardFlow.h"

namespace zn::app::restorewizard {

inline constexpr char16_t kBackupFolder[] = u"D:\\Sicherungen\\";

class RecordingView : public RestoreWizardView {
 public:
  RestoreWizardFlow* flow = nullptr;
  int refreshes = 0;
  std::vector<std::u16string> focus;
  std::deque<std::optional<std::string>> passwords;  // the prompt's answers; none: cancelled
  int passwordPrompts = 0;
  std::deque<std::optional<std::u16string>> backupFiles;
  std::vector<std::vector<restore::SpaceShortage>> shortages;
  std::vector<std::u16string> passwordWindows, helpPages, addresses;
  bool closed = false;
  std::function<void()> userMeanwhile;  // what the user does while the window handles its messages

  void Refresh() override { ++refreshes; }
  void FocusControl(std::u16string_view name) override { focus.emplace_back(name); }
  void ProcessMessages() override {
    if (userMeanwhile) userMeanwhile();
  }
  void CloseWizard() override { closed = flow->FormCloseQuery(); }
  PasswordAnswer AskPassword(archive::ZipReader& reader) override;
  std::optional<std::u16string> AskBackupFile(std::u16string_view, std::u16string_view) override;
  void ShowDataFileSpace(const std::vector<restore::SpaceShortage>& list) override {
    shortages.push_back(list);
  }
  void ShowAccountPasswords(const std::u16string& text) override { passwordWindows.push_back(text); }
  void ShowHelp(std::u16string_view page) override { helpPages.emplace_back(page); }
  void OpenAddress(std::u16string_view address) override { addresses.emplace_back(address); }
  std::u16string ChooseFolder(std::u16string_view, std::u16string_view) override { return {}; }
};

struct RestoreWizardFixture {
  restore::test::TargetMachine machine;
  test::FakePlatform& fake = machine.fake;
  RecordingView view;
  std::vector<std::u16string> outlookStarts;
  int syncStops = 0;
  std::unique_ptr<RestoreWizardFlow> flow;

  RestoreWizardFixture();

  // Anna's backup of signatures, templates, printer, e-mail options, Word settings, accounts with
  // their passwords and the junk-mail lists, both data files and her own files; made once.
  static const std::string& AnnasBackup();
  // The backup with a value of its comment changed to another of the same length
  // ("Firefox=2" to "Firefox=1").
  static std::string Patched(std::string archive, std::string_view from, std::string_view to);
  // name without ".zentrova"; fileTime orders the backups by date.
  void PutBackup(std::u16string_view name, const std::string& bytes, uint64_t fileTime = 1);

  // Opens the wizard as the main window does; outlookVersion 0: no Outlook on this computer.
  RestoreWizardFlow& Open(int outlookVersion = 16, bool fullReport = false);
  const RestoreWizardViewState& State() const { return flow->State(); }
  const ElementLine& LineOf(std::u16string_view key) const;
  // Next until the card is reached (the password is given on the way); throws when a card stays.
  void ToCard(RestoreWizardCard card);

  std::vector<std::u16string> Messages() const;
  bool Shown(std::u16string_view text) const;
};

}  // namespace zn::app::restorewizard
