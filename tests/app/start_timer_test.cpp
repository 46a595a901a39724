#include "app/StartTimerChecks.h"

#include <gtest/gtest.h>

#include "app/UpdateReminder.h"
#include "foundation/SettingKeys.h"
#include "support/FakePlatform.h"
#include "support/FakeShellLauncher.h"

namespace zn::app {
namespace {

namespace keys = foundation::keys;

constexpr char16_t kReminder99[] =
    u"99 Tage sind seit der letzten Update-Suche vergangen!\r\rDamit Sie immer mit der aktuellen Version der "
    u"Software arbeiten, empfiehlt es sich, regelmäßig nach einem Update Ausschau zu halten.\r\nMöchten Sie "
    u"nach "
    u"einer neuen Version der Software suchen lassen?";

class StartTimerTest : public ::testing::Test {
 protected:
  StartTimerTest() { fake_.locale.now = {2026, 12, 12}; }
  bool Due(bool unattended = false) {
    return UpdateReminderDue(settings_, fake_.locale, fake_.prompter, unattended);
  }
  void RunChecks() {
    RunStartTimerChecks(
        {settings_, fake_.processControl, fake_.system, launcher_, fake_.prompter, fake_.locale},
        {[this] { ++quits_; }, [this] { ++updateChecks_; }}, false);
  }

  test::FakePlatform fake_;
  foundation::SettingsStore settings_{fake_.platform};
  test::FakeShellLauncher launcher_;
  int quits_ = 0, updateChecks_ = 0;
};

TEST_F(StartTimerTest, ReminderAfterTheShorterOfPeriodAnd99Days) {
  settings_.WriteSettingInteger(keys::kUpdOUPeriod, 120);
  settings_.WriteSettingString(keys::kUpdLastInfoDate, u"13.09.2026");  // 90 days ago
  EXPECT_FALSE(Due());
  settings_.WriteSettingString(keys::kUpdLastInfoDate, u"04.09.2026");  // 99 days ago
  fake_.prompter.Answer(platform::kIdYes);
  EXPECT_TRUE(Due());
  ASSERT_EQ(fake_.prompter.shown().size(), 1u);
  EXPECT_EQ(fake_.prompter.shown()[0].text, kReminder99);
  EXPECT_EQ(fake_.prompter.shown()[0].caption, u"Suche nach Software-Update");
  EXPECT_EQ(settings_.ReadSettingString(keys::kUpdLastInfoDate), u"12.12.2026");
}

TEST_F(StartTimerTest, NoAnswerStillRecordsToday) {
  settings_.WriteSettingInteger(keys::kUpdOUPeriod, 7);
  settings_.WriteSettingString(keys::kUpdLastInfoDate, u"01.12.2026");
  fake_.prompter.Answer(platform::kIdNo);
  EXPECT_FALSE(Due());
  EXPECT_EQ(settings_.ReadSettingString(keys::kUpdLastInfoDate), u"12.12.2026");
  EXPECT_FALSE(Due());  // not again the same day
}

TEST_F(StartTimerTest, NoReminderWithoutPeriodInUnattendedRunOrOnFirstStart) {
  settings_.WriteSettingString(keys::kUpdLastInfoDate, u"01.01.2020");
  EXPECT_FALSE(Due());  // period missing
  settings_.WriteSettingInteger(keys::kUpdOUPeriod, 0);
  EXPECT_FALSE(Due());
  settings_.WriteSettingInteger(keys::kUpdOUPeriod, 30);
  EXPECT_FALSE(Due(true));
  settings_.WriteSettingString(keys::kUpdLastInfoDate, u"");
  EXPECT_FALSE(Due());
  EXPECT_EQ(settings_.ReadSettingString(keys::kUpdLastInfoDate), u"12.12.2026");
  EXPECT_TRUE(fake_.prompter.shown().empty());
}

TEST_F(StartTimerTest, RecordsProgramPath) {
  RunChecks();
  EXPECT_EQ(settings_.ReadSettingString(keys::kProgFolder), fake_.system.programPath);
}

TEST_F(StartTimerTest, ScreenReaderOfferAnsweredNoSkipsReminder) {
  fake_.processControl.AddProgram(u"nvda.exe");
  settings_.WriteSettingInteger(keys::kUpdOUPeriod, 1);
  settings_.WriteSettingString(keys::kUpdLastInfoDate, u"01.01.2026");
  fake_.prompter.Answer(platform::kIdNo);
  RunChecks();
  ASSERT_EQ(fake_.prompter.shown().size(), 1u);
  EXPECT_EQ(fake_.prompter.shown()[0].text, kScreenReaderOffer);
  EXPECT_EQ(settings_.ReadSettingInteger(keys::kBlindAsked), 1);
  EXPECT_EQ(updateChecks_, 0);
  EXPECT_EQ(quits_, 0);

  RunChecks();  // asked once only; the reminder comes now
  EXPECT_EQ(fake_.prompter.shown().size(), 2u);
}

TEST_F(StartTimerTest, ScreenReaderOfferAnsweredYesRestartsInClassicLayout) {
  fake_.processControl.AddProgram(u"C:\\Programme\\JAWS\\jaws.exe");
  settings_.WriteSettingInteger(keys::kLayout, 1);
  fake_.prompter.Answer(platform::kIdYes);
  RunChecks();
  EXPECT_EQ(settings_.ReadSettingInteger(keys::kLayout), 0);
  EXPECT_EQ(settings_.ReadSettingString(keys::kStyle), u"Windows");
  EXPECT_EQ(launcher_.launches,
            (std::vector<test::ShellLaunch>{{u"open", fake_.system.programPath, u"", 1}}));
  EXPECT_EQ(quits_, 1);
}

}  // namespace
}  // namespace zn::app
