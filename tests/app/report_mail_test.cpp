/*
 * Tests for the backup report mail: short-date formatting from locale patterns, and when
 * ReportMailFor builds a message, with which recipients and subject. The fixture fixes the locale
 * clock so that subjects are predictable.
 */
#include "app/ReportMail.h"

#include <gtest/gtest.h>

#include "foundation/SettingKeys.h"
#include "support/FakePlatform.h"

namespace zn::app {
namespace {

namespace keys = foundation::keys;

TEST(ReportMail, ShortDatePatterns) {
  const platform::DateTime date{2024, 4, 9};
  // Each run of pattern letters is replaced: dd and MM pad to two digits, d and M do not, and yy
  // keeps the last two digits of the year.
  EXPECT_EQ(FormatShortDate(u"dd.MM.yyyy", date), u"09.04.2024");
  EXPECT_EQ(FormatShortDate(u"d/M/yy", date), u"9/4/24");
  EXPECT_EQ(FormatShortDate(u"yyyy-MM-dd", date), u"2024-04-09");
}

class ReportMailTest : public ::testing::Test {
 protected:
  ReportMailTest() { fake_.locale.now = {2024, 4, 9}; }
  std::optional<platform::MailMessage> Mail(bool unattended, bool okay) {
    return ReportMailFor(settings_, fake_.locale, unattended, okay, u"Bericht");
  }
  test::FakePlatform fake_;
  foundation::SettingsStore settings_{fake_.platform};
};

TEST_F(ReportMailTest, TwoAddressesBecomeTwoRecipients) {
  // Addresses are split at ';' with the spaces around them removed. The subject starts with a
  // success or failure word and ends with the fixed date.
  settings_.WriteSettingString(keys::kEmail, u"a@example.de; b@example.de");
  const auto mail = Mail(true, true);
  ASSERT_TRUE(mail);
  EXPECT_EQ(mail->recipients, (std::vector<std::u16string>{u"a@example.de", u"b@example.de"}));
  EXPECT_EQ(mail->subject, u"Erfolgreich. Zentrova - Sicherungsreport vom 09.04.2024");
  EXPECT_EQ(mail->body, u"Bericht");
  EXPECT_EQ(Mail(true, false)->subject, u"Fehlerhaft! Zentrova - Sicherungsreport vom 09.04.2024");
}

TEST_F(ReportMailTest, NoMailDue) {
  settings_.WriteSettingString(keys::kEmail, u"a@example.de");
  // No mail is built for an interactive run, for a success when only failures are reported, or
  // when the address is blank after trimming.
  EXPECT_FALSE(Mail(false, false)) << "interactive backup";
  settings_.WriteSettingBool(keys::kEmailOnlyOnFail, true);
  EXPECT_FALSE(Mail(true, true)) << "success with only-on-failure";
  EXPECT_TRUE(Mail(true, false));
  settings_.WriteSettingString(keys::kEmail, u"  ");
  EXPECT_FALSE(Mail(true, false)) << "blank address";
}

}  // namespace
}  // namespace zn::app
