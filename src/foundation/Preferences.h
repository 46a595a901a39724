#pragma once
// The settings whose absence means something other than empty, -1 or false, read with their
// rules. Every reader takes the optional ".prefs" file name of the settings store.

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/SettingsStore.h"

namespace zn::foundation {

// The archive split size of the setting "BlockSize": bytes and the unit the user chose
// (0 Bytes, 1 KB, 2 MB, 3 GB).
struct BlockSize {
  int64_t bytes = 0;
  int unit = 2;
};

// "2000000#2" → 2000000 bytes in MB; nullopt for "0", empty text, a size of 0 or junk.
std::optional<BlockSize> ParseBlockSize(std::u16string_view text);

enum class WindowDuringAutomation { Visible = 0, Minimised = 1, Hidden = 2 };

class Preferences {
 public:
  explicit Preferences(SettingsStore& store, std::u16string ini = {}) : store_(store), ini_(std::move(ini)) {}

  // 0 (fast) .. 9 (compact); 5 when not set.
  int CompressionLevel();
  // The number of backups to keep, when one above 0 is set.
  std::optional<int> MaxBackups();
  bool TestBackup();            // absent: true
  bool NoMessages();            // absent: true
  bool DisableNotifications();  // absent: true
  WindowDuringAutomation MinimizeAuto();
  int Priority();  // 0 normal, 1 idle, 2 high, 3 realtime; negative counts as 0
  std::u16string Style();
  std::optional<BlockSize> SplitSize();
  // Days between update reminders, when set (0..99).
  std::optional<int> UpdateReminderDays();

 private:
  bool BoolDefaultTrue(std::u16string_view key);

  SettingsStore& store_;
  std::u16string ini_;
};

}  // namespace zn::foundation
