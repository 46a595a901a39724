/*
 * Builds one console progress line from the name, the byte counts and the elapsed time. The time
 * left assumes the average speed so far holds.
 */
#include "foundation/ProgressText.h"

#include "text/Numbers.h"

namespace zn::foundation {

namespace {

std::u16string TwoDigits(uint64_t n) {
  std::u16string digits = text::IntText(static_cast<int64_t>(n));
  // Callers pass 0..59, so one leading zero covers every short case.
  if (digits.size() < 2) digits.insert(digits.begin(), u'0');
  return digits;
}

// "0:42", "12:05", "1:02:03".
std::u16string Duration(uint64_t seconds) {
  const uint64_t hours = seconds / 3600, minutes = seconds / 60 % 60;
  const std::u16string tail = TwoDigits(seconds % 60);
  if (hours == 0) return text::IntText(static_cast<int64_t>(minutes)) + u":" + tail;
  return text::IntText(static_cast<int64_t>(hours)) + u":" + TwoDigits(minutes) + u":" + tail;
}

}  // namespace

std::u16string ProgressText(std::u16string_view name, uint64_t done, uint64_t total, double elapsedSeconds,
                            char16_t decimalSeparator, size_t maxName) {
  std::u16string line(name);
  // Keeps the last maxName - 3 characters behind "...". A 45-character name with maxName 40 loses
  // its first 8 characters and ends up exactly 40 long.
  if (line.size() > maxName) line.replace(0, line.size() - maxName + 3, u"...");
  // An empty total counts as finished.
  const uint64_t percent = total == 0 ? 100 : done * 100 / total;
  line += u"  " + text::IntText(static_cast<int64_t>(percent)) + u" %";
  if (elapsedSeconds < 1.0 || done == 0) return line;
  const double bytesPerSecond = static_cast<double>(done) / elapsedSeconds;
  // Speed in tenths of MiB/s, rounded: 126353408 bytes/s is 120.5 MiB/s, or 1205 tenths, shown as
  // "120,5" with ','.
  const uint64_t tenths = static_cast<uint64_t>(bytesPerSecond / (1024.0 * 1024.0) * 10.0 + 0.5);
  line += u"  " + text::IntText(static_cast<int64_t>(tenths / 10)) + decimalSeparator +
          text::IntText(static_cast<int64_t>(tenths % 10)) + u" MB/s";
  // Shown only while bytes remain.
  if (done < total)
    line += u"  noch " +
            Duration(static_cast<uint64_t>(static_cast<double>(total - done) / bytesPerSecond + 0.5));
  return line;
}

}  // namespace zn::foundation
