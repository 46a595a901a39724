#pragma once
// Closing Outlook before a backup or restore and starting it again afterwards, and the offer to
// back up while Outlook runs when the maker's live-copy service is installed.

#include <vector>

#include "outlook/OutlookInstall.h"
#include "outlook/RunControl.h"
#include "platform/Platform.h"

namespace zn::outlook {

inline constexpr char16_t kOutlookProcess[] = u"outlook.exe";
inline constexpr char16_t kOutlookWindowClass[] = u"rctrl_renwnd32";

class OutlookControl {
 public:
  OutlookControl(platform::Platform& platform, ControlView& view, RunControlState& state,
                 ControlTimings timings = {})
      : platform_(platform), view_(view), state_(state), timings_(timings) {}

  // Offers (once) to switch to backups while Outlook runs when the live-copy service is installed
  // (livecopy::LiveCopyServiceInstalled); not during a scheduled run.
  void OfferLiveCopyMode(bool serviceInstalled);
  // True means the run must not start: Outlook runs and may not or cannot be closed. Closes it
  // with up to three polite attempts and three terminations when ZNautoClose is set.
  bool CloseOutlookForRun();
  // Starts the chosen Outlook again when the settings ask for it and it is not running.
  void StartOutlookProgram(const std::vector<TOutlookInstall>& installList);

 private:
  bool Setting(const char16_t* key);
  void Message(const std::u16string& text);

  platform::Platform& platform_;
  ControlView& view_;
  RunControlState& state_;
  ControlTimings timings_;
};

}  // namespace zn::outlook
