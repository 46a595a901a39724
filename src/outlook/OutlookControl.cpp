/*
 * Handles Outlook around a backup or restore run: an optional offer of live-copy mode, closing a
 * running Outlook before the run, and starting it again afterwards. Every choice is read fresh
 * from the settings store. The shared RunControlState carries flags between calls.
 * OutlookAutoClosed, set only when CloseOutlookForRun closed Outlook itself, lets
 * StartOutlookProgram restart it under kAutoStart2. bOutlookStarted stops it from starting Outlook
 * a second time.
 */
#include "outlook/OutlookControl.h"

#include "foundation/MessageBox.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "outlook/ChosenVersion.h"
#include "outlook/Messages.h"
#include "outlook/ProcessPrimitives.h"
#include "text/Numbers.h"

namespace zn::outlook {

namespace {

namespace keys = foundation::keys;

}  // namespace

bool OutlookControl::Setting(const char16_t* key) {
  return foundation::SettingsStore(platform_).ReadSettingBool(key);
}

void OutlookControl::Message(const std::u16string& text) {
  foundation::ShowMessageBox(platform_.prompter, text, foundation::kProductName, foundation::kMsgError,
                             foundation::kBtnOk);
}

void OutlookControl::OfferLiveCopyMode(bool serviceInstalled) {
  // A scheduled run never prompts and leaves the setting as it is.
  if (state_.scheduledRun) return;
  foundation::SettingsStore settings(platform_);
  // Without the service, the live-copy setting is cleared, so Outlook control applies again.
  if (!serviceInstalled) {
    settings.WriteSettingBool(keys::kNoOutlookControl, false);
    return;
  }
  // The user already chose live-copy mode, so there is no second offer.
  if (settings.ReadSettingBool(keys::kNoOutlookControl)) return;
  if (foundation::ShowMessageBox(platform_.prompter, messages::kOfferLiveCopy, messages::kLiveCopyCaption,
                                 foundation::kMsgInformation, foundation::kBtnYesNo) == platform::kIdYes) {
    // Accepting turns off both Outlook control and automatic closing.
    settings.WriteSettingBool(keys::kNoOutlookControl, true);
    settings.WriteSettingBool(keys::kAutoClose, false);
  }
}

bool OutlookControl::CloseOutlookForRun() {
  // While a schedule is being set up no run follows, so nothing is closed.
  if (state_.settingUpSchedule) return false;
  if (Setting(keys::kNoOutlookControl) || !IsProcessRunning(platform_.processControl, kOutlookProcess))
    return false;
  // Without automatic closing the user must close Outlook; returning true stops the run.
  if (!Setting(keys::kAutoClose)) {
    view_.ShowMainWindow();
    Message(messages::kCloseOutlook);
    return true;
  }
  if (Setting(keys::kAutoCloseWarn))
    Message(messages::Filled(messages::kAboutToCloseOutlook, foundation::kProductName));
  view_.ShowWaitWindow(messages::kWaitingForOutlook);
  // Three polite attempts, then three that end the process.
  for (int attempt = -1;; ++attempt) {
    platform::WindowId window = platform_.processControl.FindWindowOfClass(kOutlookWindowClass);
    if (!window) break;
    // The window is still found after six attempts. Returning true stops the run, with the main
    // window enabled again.
    if (attempt == 5) {
      Message(messages::kOutlookWillNotClose);
      Message(messages::kCloseOutlook);
      view_.CloseWaitWindow();
      view_.EnableMainWindow();
      return true;
    }
    CloseWindowAndWait(platform_.processControl, window, timings_.closeTimeoutMs, attempt >= 2);
  }
  // Recorded so that StartOutlookProgram may restart Outlook when kAutoStart2 is set.
  state_.OutlookAutoClosed = true;
  view_.CloseWaitWindow();
  return false;
}

void OutlookControl::StartOutlookProgram(const std::vector<TOutlookInstall>& installList) {
  if (IsProcessRunning(platform_.processControl, kOutlookProcess) || state_.bOutlookStarted) return;
  if (Setting(keys::kNoOutlookControl) || !Setting(keys::kAutoStart)) return;
  // With kAutoStart2 set, Outlook is started only if this program closed it.
  if (Setting(keys::kAutoStart2) && !state_.OutlookAutoClosed) return;
  for (const auto& install : installList) {
    // Only the install whose number text equals the chosen version is started: Version 16 matches
    // "16". Entries with Version 0 are skipped.
    if (install.Version <= 0 || text::IntText(install.Version) != ChosenOutlookVersion()) continue;
    // A missing executable ends the search; later entries are not tried.
    if (!platform_.files.FileExists(install.OutlookExeFile)) return;
    uint32_t processId = 0;
    // The path is quoted so that one with spaces stays one program name.
    platform_.processes.Run(u"\"" + install.OutlookExeFile + u"\"", platform::kSwShowNormal, false,
                            &processId);
    state_.bOutlookStarted = true;
    return;
  }
}

}  // namespace zn::outlook
