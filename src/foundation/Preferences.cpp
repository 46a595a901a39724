/*
 * Each reader asks the SettingsStore for one setting, passing ini_ along, and maps the raw result
 * to that setting's rule: a default for the unset marker, a clamp, or nullopt. ParseBlockSize is
 * the free parser behind SplitSize.
 */
#include "foundation/Preferences.h"

#include "foundation/SettingKeys.h"
#include "text/Numbers.h"
#include "text/Trim.h"

namespace zn::foundation {

std::optional<BlockSize> ParseBlockSize(std::u16string_view text) {
  std::u16string value = text::Trim(text);
  if (value.empty() || value == u"0") return std::nullopt;
  size_t hash = value.find(u'#');
  auto bytes = text::ParseInt64(value.substr(0, hash));
  // Without a '#' the unit stays 2 (MB).
  std::optional<int32_t> unit = 2;
  if (hash != std::u16string::npos) unit = text::ParseInt(value.substr(hash + 1));
  // For example, "5#4" (unit out of range), "-5" and "abc" all give nullopt.
  if (!bytes || *bytes <= 0 || !unit || *unit < 0 || *unit > 3) return std::nullopt;
  return BlockSize{*bytes, *unit};
}

bool Preferences::BoolDefaultTrue(std::u16string_view key) {
  // Existence is checked first, because a missing setting would otherwise read as false.
  if (!store_.SettingExists(key, ini_)) return true;
  return store_.ReadSettingBool(key, ini_);
}

int Preferences::CompressionLevel() {
  int level = store_.ReadSettingInteger(keys::kCompression, ini_);
  // -1 is the unset reading and gives 5; other values are clamped, so 12 gives 9 and -3 gives 0.
  if (level == -1) return 5;
  return level < 0 ? 0 : (level > 9 ? 9 : level);
}

std::optional<int> Preferences::MaxBackups() {
  int count = store_.ReadSettingInteger(keys::kMaxBackups, ini_);
  if (count <= 0) return std::nullopt;
  return count;
}

bool Preferences::TestBackup() { return BoolDefaultTrue(keys::kTestBackup); }

bool Preferences::NoMessages() { return BoolDefaultTrue(keys::kNoMessages); }

bool Preferences::DisableNotifications() { return BoolDefaultTrue(keys::kDisableNotifications); }

WindowDuringAutomation Preferences::MinimizeAuto() {
  int mode = store_.ReadSettingInteger(keys::kMinimizeAuto, ini_);
  // When unset, falls back to the older true/false Minimize setting, where true means Minimised.
  if (mode == -1) mode = store_.ReadSettingBool(keys::kMinimize, ini_) ? 1 : 0;
  // Any other value, such as 7, counts as Visible.
  if (mode < 0 || mode > 2) mode = 0;
  return static_cast<WindowDuringAutomation>(mode);
}

int Preferences::Priority() {
  int priority = store_.ReadSettingInteger(keys::kPriority, ini_);
  return priority < 0 ? 0 : priority;
}

std::u16string Preferences::Style() {
  std::u16string style = store_.ReadSettingString(keys::kStyle, ini_);
  // "-1" and "INIERROR" are read as unset, like empty text.
  if (style.empty() || style == u"-1" || style == u"INIERROR") return u"Windows";
  return style;
}

std::optional<BlockSize> Preferences::SplitSize() {
  return ParseBlockSize(store_.ReadSettingString(keys::kBlockSize, ini_));
}

std::optional<int> Preferences::UpdateReminderDays() {
  int days = store_.ReadSettingInteger(keys::kUpdOUPeriod, ini_);
  // Unset (-1) and 100 or more give nullopt.
  if (days < 0 || days > 99) return std::nullopt;
  return days;
}

}  // namespace zn::foundation
