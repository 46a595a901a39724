/*
 * Shared fixture for restore wizard tests: a fake platform with a large C drive and the backup
 * folder setting, and a recording view that answers password and file prompts from queues. Helpers
 * place backup archives, open the flow and drive it to a given card. Open must come before ToCard
 * or LineOf, which read the flow it creates.
 */
#include "RestoreWizardFixture.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "support/ScriptedPasswordPrompt.h"

namespace zn::app::restorewizard {

PasswordAnswer RecordingView::AskPassword(archive::ZipReader& reader) {
  ++passwordPrompts;
  // Counts every prompt; the answer comes from the queued passwords.
  return test::AnswerPasswordPrompt(passwords, reader);
}

std::optional<std::u16string> RecordingView::AskBackupFile(std::u16string_view, std::u16string_view) {
  // Answers are taken in queue order, and an empty queue gives no file.
  if (backupFiles.empty()) return std::nullopt;
  auto answer = backupFiles.front();
  backupFiles.pop_front();
  return answer;
}

RestoreWizardFixture::RestoreWizardFixture() {
  // 1 << 40 bytes of free space on C, so no restore runs short of room.
  fake.volumes.drives[u'C'].freeBytes = 1ull << 40;
  foundation::SettingsStore(fake.platform).WriteSettingString(foundation::keys::kBakFolder, kBackupFolder);
}

const std::string& RestoreWizardFixture::AnnasBackup() {
  // A function-local static, built on the first call and reused by every later test in the
  // process.
  static const std::string backup = [] {
    restore::test::SourceMachine anna;
    return anna.Backup({u"CBSave4", u"CBSave37", u"CBSave8", u"CBSaveOpt2", u"CBSave38", u"CBSave9",
                        u"CBSave9PW", u"CBSaveOpt10"});
  }();
  return backup;
}

std::string RestoreWizardFixture::Patched(std::string archive, std::string_view from, std::string_view to) {
  // The replacement must keep the archive's length, so every byte after it stays at its offset.
  // The last match is replaced, and a missing value throws.
  if (from.size() != to.size()) throw std::invalid_argument("a patch keeps the length");
  const size_t at = archive.rfind(from);
  if (at == std::string::npos) throw std::invalid_argument("the comment has no such value");
  archive.replace(at, from.size(), to);
  return archive;
}

void RestoreWizardFixture::PutBackup(std::u16string_view name, const std::string& bytes, uint64_t fileTime) {
  // Each file goes into the backup folder that the constructor wrote to the settings, with the
  // backup extension and the given last-write time.
  const std::u16string path = std::u16string(kBackupFolder) + std::u16string(name) + u".zentrova";
  fake.files.AddFile(path, bytes);
  fake.files.SetLastWrite(path, fileTime);
}

RestoreWizardFlow& RestoreWizardFixture::Open(int outlookVersion, bool fullReport) {
  RestoreWizardOpening opening;
  opening.fullReport = fullReport;
  opening.buttonCaption = u"Daten &wiederherstellen ";
  // A version above zero describes an installed mail program; otherwise the opening carries none.
  if (outlookVersion > 0)
    opening.outlook = {outlookVersion, 1, u"Outlook ab 2016", u"Outlook ab 2016 (64 Bit)",
                       u"C:\\Office\\OUTLOOK.EXE"};
  RestoreWizardServices services;
  services.stopSyncPrograms = [this] { ++syncStops; };
  services.startOutlook = [this](std::u16string_view parameters) { outlookStarts.emplace_back(parameters); };
  flow = std::make_unique<RestoreWizardFlow>(fake.platform, view, std::move(opening), std::move(services));
  // The view gets the flow only once it exists, and FormShow runs last so the view can already
  // reach the flow.
  view.flow = flow.get();
  flow->FormShow();
  return *flow;
}

const ElementLine& RestoreWizardFixture::LineOf(std::u16string_view key) const {
  for (const auto& line : State().elements)
    if (line.key == key) return line;
  // Throws instead of returning a default, so a missing line fails the test.
  throw std::out_of_range("no such line");
}

void RestoreWizardFixture::ToCard(RestoreWizardCard card) {
  // From the start card, the selective path is taken first.
  if (State().card == RestoreWizardCard::CardStart) flow->BtnSelectiveClick();
  while (State().card != card) {
    const RestoreWizardCard before = State().card;
    // On the backup-selection card, a default password is queued if the test gave none.
    if (before == RestoreWizardCard::CardSelectBackup && view.passwords.empty())
      view.passwords.push_back(restore::test::kPassword);
    flow->BtnNextClick();
    // A card that does not change after Next throws, so the loop cannot spin forever.
    if (State().card == before) throw std::runtime_error("the wizard stayed on its card");
  }
}

std::vector<std::u16string> RestoreWizardFixture::Messages() const {
  std::vector<std::u16string> texts;
  for (const auto& shown : fake.prompter.shown()) texts.push_back(shown.text);
  return texts;
}

bool RestoreWizardFixture::Shown(std::u16string_view text) const {
  const auto texts = Messages();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace zn::app::restorewizard
