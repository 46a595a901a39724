/*
 * Builds the report mail for an unattended run. ReportMailFor checks its conditions in order, then
 * splits the address setting into recipients, then dates the subject with the locale's short-date
 * pattern and the current time. FormatShortDate walks the pattern in runs of equal letters and
 * hands each run to DatePart, which pads numbers through Padded.
 */
#include "app/ReportMail.h"

#include "foundation/SettingKeys.h"
#include "text/Format.h"
#include "text/Numbers.h"
#include "text/Trim.h"

namespace zn::app {
namespace {

// Pads with leading zeros up to width and never cuts digits: 7 at width 2 gives "07", 2024 at
// width 2 stays "2024".
std::u16string Padded(int value, size_t width) {
  std::u16string digits = text::IntText(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), u'0');
  return digits;
}

// count is the length of the letter run. For "d" and "M", one letter gives no padding and two or
// more give two digits. For "y", up to two letters give the year modulo 100 in two digits (2024
// gives "24") and more give four. Any other character, such as a separator, is repeated count
// times.
std::u16string DatePart(char16_t letter, size_t count, const platform::DateTime& date) {
  switch (letter) {
    case u'd':
      return Padded(date.day, count >= 2 ? 2 : 1);
    case u'M':
      return Padded(date.month, count >= 2 ? 2 : 1);
    case u'y':
      return count <= 2 ? Padded(date.year % 100, 2) : Padded(date.year, 4);
    default:
      return std::u16string(count, letter);
  }
}

std::vector<std::u16string> Recipients(std::u16string_view addresses) {
  std::vector<std::u16string> recipients;
  size_t start = 0;
  // The "<=" still reads the piece after a trailing ";". Blank pieces are dropped, so "a@x; ;b@y;"
  // yields two recipients. An empty string ends after one pass with none.
  while (start <= addresses.size()) {
    size_t end = addresses.find(u';', start);
    if (end == std::u16string_view::npos) end = addresses.size();
    std::u16string address = text::Trim(addresses.substr(start, end - start));
    if (!address.empty()) recipients.push_back(std::move(address));
    start = end + 1;
  }
  return recipients;
}

}  // namespace

std::u16string FormatShortDate(std::u16string_view pattern, const platform::DateTime& date) {
  std::u16string out;
  for (size_t i = 0; i < pattern.size();) {
    // Counts how often the current character repeats: "dd.MM.yyyy" splits into dd, ., MM, ., yyyy.
    size_t count = 1;
    while (i + count < pattern.size() && pattern[i + count] == pattern[i]) ++count;
    out += DatePart(pattern[i], count, date);
    i += count;
  }
  return out;
}

std::optional<platform::MailMessage> ReportMailFor(foundation::SettingsStore& settings,
                                                   platform::Locale& locale, bool unattended, bool okay,
                                                   std::u16string_view report) {
  namespace keys = foundation::keys;
  // A scheduled run gets a mail only if it is unattended. A successful run is skipped if the
  // failure-only setting is on. With no address left after splitting, no mail is sent.
  if (!unattended) return std::nullopt;
  if (okay && settings.ReadSettingBool(keys::kEmailOnlyOnFail)) return std::nullopt;
  std::vector<std::u16string> recipients = Recipients(settings.ReadSettingString(keys::kEmail));
  if (recipients.empty()) return std::nullopt;

  const std::u16string date = FormatShortDate(locale.ShortDateFormat(), locale.Now());
  std::u16string subject = std::u16string(okay ? u"Erfolgreich." : u"Fehlerhaft!") + u" Zentrova" +
                           text::Format(u" - Sicherungsreport vom %s", {date});
  return platform::MailMessage{std::move(recipients), std::move(subject), std::u16string(report)};
}

}  // namespace zn::app
