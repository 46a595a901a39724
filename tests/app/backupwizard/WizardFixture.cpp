/*
 * Builds the wizard's test world and drives a WizardFlow through it. The constructor fills the
 * fake platform first: two drives, the backup, temp and desktop folders, two data files, and a
 * registry mail profile that lists both stores and is set as the default. It then stores the
 * backup folder setting. Open builds the flow over `ports`, the recording view and the recording
 * services. The other helpers read the flow's State or push it forward with Next. `ports` must
 * hold a value before Open, because the flow keeps a reference to it; the constructor sets one and
 * UsePorts can replace it.
 */
#include "WizardFixture.h"

#include <algorithm>
#include <stdexcept>

#include "ProfileFixture.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "outlook/ProfileLayout.h"

namespace zn::app::wizard {

WizardFixture::WizardFixture() {
  ports.emplace(fake.platform);
  // 1ull << 40 is 1 TiB free on each drive, so no free-space check fails unless a test lowers it.
  fake.volumes.drives[u'C'].freeBytes = 1ull << 40;
  fake.volumes.drives[u'D'].freeBytes = 1ull << 40;
  fake.files.AddFolder(kBackupFolder);
  fake.files.AddFolder(u"C:\\Users\\Anna\\AppData\\Local\\Temp");
  fake.files.AddFolder(u"C:\\Users\\Anna\\Desktop");
  fake.files.AddFile(kPst, std::string(300000, 'p'));
  fake.files.AddFile(kArchiv, std::string(1000, 'a'));
  fake.files.AddFile(u"C:\\Users\\Anna\\AppData\\Roaming\\Microsoft\\Outlook\\OutlPrnt", "printer");

  test::ProfileFixture profile(fake.registry, std::u16string(kProfilesRoot) + u"\\Büro");
  profile.PstStore(kStoreA, kServiceA, kPst, u"Persönliche Ordner", true);
  profile.PstStore(kStoreB, kServiceB, kArchiv, u"Archiv", false);
  // Lists store A before store B, which is the order the tests index in dataFiles (0 is kPst, 1 is
  // kArchiv).
  profile.List(outlook::layout::kStoreProviders, {kStoreA, kStoreB});
  fake.registry
      .CreateKey(platform::RegRoot::CurrentUser, u"Software\\Microsoft\\Office\\16.0\\Outlook",
                 platform::kKeyAllAccess)
      ->WriteValue(u"DefaultProfile", platform::RegString(u"Büro"));
  WriteSetting(foundation::keys::kBakFolder, kBackupFolder);
}

WizardFlow& WizardFixture::Open(WizardMode mode, int outlookVersion, std::u16string taskFile) {
  WizardOpening opening;
  opening.mode = mode;
  opening.strSchedulerParam = std::move(taskFile);
  opening.buttonCaption = mode == WizardMode::Automation ? u" &Automatisch sichern " : u"Daten &sichern";
  // An outlookVersion of 0 or less leaves opening.outlook unset; the tests use this for a machine
  // without the mail program.
  if (outlookVersion > 0)
    opening.outlook = {outlookVersion, 1, u"Outlook ab 2016", u"Outlook ab 2016 (64 Bit)",
                       u"C:\\Program Files\\Microsoft Office\\root\\Office16\\OUTLOOK.EXE"};
  WizardServices services;
  services.afterRun.hints = &hints;
  services.afterRun.printer = &printer;
  services.launcher = &launcher;
  services.keepAwake = &awake;
  // Captures this, so the fixture must outlive the flow; `flow` is the last member declared, so it
  // is destroyed first.
  services.notify = [this](std::u16string_view text) { notifications.emplace_back(text); };
  flow = std::make_unique<WizardFlow>(*ports, view, std::move(opening), std::move(services));
  // Set before FormShow so that CloseWizard, when the flow calls it, can reach the flow's close
  // query.
  view.flow = flow.get();
  flow->FormShow();
  flow->DeferredStart();
  return *flow;
}

void WizardFixture::ToCard(WizardCard card) {
  // The start card only leaves through the backup-type buttons, so the Outlook backup is chosen
  // first.
  if (State().card == WizardCard::CardStart) flow->BtnOutlookBackupClick();
  while (State().card != card) {
    const WizardCard before = State().card;
    flow->BtnNextClick();
    // Only moves forward with Next. A card whose check refuses would otherwise loop forever, so an
    // unchanged card throws instead.
    if (State().card == before) throw std::runtime_error("the wizard stayed on its card");
  }
}

const ElementBox& WizardFixture::Box(std::u16string_view checkBox) const {
  for (const auto& box : State().elements)
    if (box.checkBox == checkBox) return box;
  // Searches State().elements by check-box name; a name that matches no box throws instead of
  // returning a reference.
  throw std::out_of_range("no such check box");
}

std::vector<std::u16string> WizardFixture::Messages() const {
  std::vector<std::u16string> texts;
  for (const auto& shown : fake.prompter.shown()) texts.push_back(shown.text);
  return texts;
}

bool WizardFixture::Shown(std::u16string_view text) const {
  const auto texts = Messages();
  // Exact match against every message text shown so far; a partial text never matches.
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

void WizardFixture::WriteSetting(std::u16string_view key, std::u16string_view value) {
  // Writes through fake.platform, not through `ports`, so overridden ports from UsePorts do not
  // change where settings land.
  foundation::SettingsStore(fake.platform).WriteSettingString(key, value);
}

}  // namespace zn::app::wizard
