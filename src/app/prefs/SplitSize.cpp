/*
 * Converts the split-size panel between a stored block size, the edit text with its unit, and a
 * byte value. SplitPanelFor fills the panel from storage, SplitEditValue and SplitBytes turn typed
 * text into bytes while the user edits, and CheckSplitPanel validates the panel on save and
 * produces the text to store. The editor keeps bytes in step through SplitEdited, so the check can
 * test both the hidden bytes and the value recomputed from the text.
 */
#include "app/prefs/SplitSize.h"

#include <cmath>

#include "foundation/ValueText.h"
#include "text/Numbers.h"
#include "text/Trim.h"

namespace zn::app::prefs {
namespace {

// The archive's volumes are counted in bytes of 64 bits; 1024 GB is far above any medium.
constexpr double kLargestSplit = 1024.0 * 1024 * 1024 * 1024;
// Compared with the value scaled by powers of 1000, not 1024, so 1 MB here means 1,000,000: 1 MB
// passes, while 976 KB (976000) is too small.
constexpr double kSmallestSplit = 1000000;

}  // namespace

// Built once on the first call; the order of the entries is the order of CbPredefined's items and
// thus of its indices.
const std::vector<PredefinedSize>& PredefinedSizes() {
  static const std::vector<PredefinedSize> sizes = {
      {u"1,44 MB (HD-Diskette)", 1.44, kUnitMb},
      {u"540 MB CD", 540, kUnitMb},
      {u"640 MB CD", 640, kUnitMb},
      {u"700 MB CD", 700, kUnitMb},
      {u"800 MB CD", 800, kUnitMb},
      {u"900 MB CD", 900, kUnitMb},
      {u"4 GB (FAT32 Maximum)", 4, kUnitGb},
      {u"4,7 GB DVD", 4.7, kUnitGb},
      {u"8,5 GB DVD", 8.5, kUnitGb},
  };
  return sizes;
}

// Accepts digits and one decimal mark, either ',' or the locale's separator, rewritten to '.' for
// strtod; a sign, an inner space or a second mark gives nullopt. E.g. "4,7" gives 4.7, and "1,4,4"
// gives nullopt.
std::optional<double> SplitEditValue(std::u16string_view text, char16_t decimalSeparator) {
  std::u16string trimmed = text::Trim(text);
  if (trimmed.empty()) return std::nullopt;
  std::string ascii;
  bool separatorSeen = false;
  for (char16_t c : trimmed) {
    if (c >= u'0' && c <= u'9') {
      ascii.push_back(static_cast<char>(c));
    } else if ((c == u',' || c == decimalSeparator) && !separatorSeen) {
      separatorSeen = true;
      ascii.push_back('.');
    } else {
      return std::nullopt;
    }
  }
  // A lone mark has no digits, but ",5" still parses as 0.5.
  if (ascii == ".") return std::nullopt;
  return std::strtod(ascii.c_str(), nullptr);
}

std::u16string SplitEditText(double value, char16_t decimalSeparator) {
  // E.g. 4.7 with ',' is formatted as "4,700" and stripped to "4,7"; 700 becomes "700,000", then
  // "700," and finally "700".
  std::u16string text = foundation::FormatFixed(foundation::RoundDecimals(value, 3), 3, decimalSeparator);
  while (!text.empty() && text.back() == u'0') text.pop_back();
  if (!text.empty() && text.back() == decimalSeparator) text.pop_back();
  return text;
}

double SplitBytes(double value, int unit) {
  // E.g. 700 MB (unit 2) is 700 × 1048576 = 734003200 bytes.
  return value * std::pow(1024.0, unit);
}

SplitPanel SplitPanelFor(std::u16string_view stored, char16_t decimalSeparator) {
  const std::optional<foundation::BlockSize> size = foundation::ParseBlockSize(stored);
  // A text that ParseBlockSize rejects gives the default panel: splitting off, unit MB, empty
  // edit.
  if (!size) return {};
  SplitPanel panel;
  panel.enabled = true;
  panel.unit = size->unit;
  panel.bytes = static_cast<double>(size->bytes);
  // The edit shows the bytes in the stored unit, e.g. 734003200 bytes with unit MB show as 700.
  panel.edit = SplitEditText(panel.bytes / std::pow(1024.0, size->unit), decimalSeparator);
  return panel;
}

SplitCheck CheckSplitPanel(const SplitPanel& panel, char16_t decimalSeparator, std::u16string* stored) {
  // Off stores "0" and skips every other check.
  if (!panel.enabled) {
    *stored = u"0";
    return SplitCheck::Off;
  }
  // -1 (no unit chosen) and any index beyond GB fail before the text is looked at.
  if (panel.unit < kUnitBytes || panel.unit > kUnitGb) return SplitCheck::NoUnit;
  const std::optional<double> value = SplitEditValue(panel.edit, decimalSeparator);
  if (!value) return SplitCheck::NoSize;
  if (std::trunc(*value * std::pow(1000.0, panel.unit)) < kSmallestSplit) return SplitCheck::TooSmall;
  // Both the hidden bytes and the bytes recomputed from the text must stay within 1024 GB; exactly
  // 1024 GB (1099511627776 bytes) passes, and 1025 GB fails.
  if (panel.bytes > kLargestSplit || SplitBytes(*value, panel.unit) > kLargestSplit)
    return SplitCheck::TooLarge;
  *stored = text::IntText(static_cast<int64_t>(std::llround(panel.bytes))) + u"#" + text::IntText(panel.unit);
  return SplitCheck::Ok;
}

}  // namespace zn::app::prefs
