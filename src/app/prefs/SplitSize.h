#pragma once
// The split-size panel of the preferences: the predefined sizes, the edit value with its unit and
// the size in bytes kept behind them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Preferences.h"

namespace zn::app::prefs {

inline constexpr int kUnitBytes = 0, kUnitKb = 1, kUnitMb = 2, kUnitGb = 3;
inline constexpr const char16_t* kUnitNames[] = {u"Bytes", u"KB", u"MB", u"GB"};

struct PredefinedSize {
  const char16_t* caption;
  double value;
  int unit;
};
const std::vector<PredefinedSize>& PredefinedSizes();

// The edit's text ("1,44", "4,7") as a number; the comma or the locale's separator marks the
// decimals. nullopt for an empty text or no number.
std::optional<double> SplitEditValue(std::u16string_view text, char16_t decimalSeparator);
// A value as the edit shows it: rounded to 3 decimals, without trailing zeros.
std::u16string SplitEditText(double value, char16_t decimalSeparator);
// value × 1024^unit.
double SplitBytes(double value, int unit);

// What the panel shows for a stored BlockSize; nullopt: splitting is off.
struct SplitPanel {
  bool enabled = false;
  std::u16string edit;
  int unit = kUnitMb;  // -1: none chosen
  double bytes = 0;    // the hidden byte value
  bool operator==(const SplitPanel&) const = default;
};
SplitPanel SplitPanelFor(std::u16string_view stored, char16_t decimalSeparator);

enum class SplitCheck { Off, Ok, NoUnit, NoSize, TooSmall, TooLarge };
// The checks of saving, in their order. Ok and Off give the stored text in *stored.
SplitCheck CheckSplitPanel(const SplitPanel& panel, char16_t decimalSeparator, std::u16string* stored);

}  // namespace zn::app::prefs
