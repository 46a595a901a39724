#include "app/StartupAction.h"

#include <gtest/gtest.h>

#include "support/FakePlatform.h"
#include "support/FakeShellLauncher.h"

namespace zn::app {
namespace {

class StartupActionTest : public ::testing::Test {
 protected:
  void Run(StartArguments& start) {
    StartupAction(
        start, {fake_.files, fake_.folders, launcher_, fake_.prompter, registry_, u"C:\\Zentrova\\"},
        {[this] { log_ += u"backup;"; }, [this] { log_ += u"show;"; }, [this] { log_ += u"timer;"; }});
  }

  test::FakePlatform fake_;
  foundation::RegistryHelpers registry_{fake_.registry, fake_.system};
  test::FakeShellLauncher launcher_;
  std::u16string log_;
};

TEST_F(StartupActionTest, TaskFileRunsBackupWithoutTimer) {
  fake_.files.AddFile(u"C:\\t.zvt", "");
  StartArguments start{true, u"C:\\t.zvt", u"", false};
  Run(start);
  EXPECT_EQ(log_, u"backup;");
}

TEST_F(StartupActionTest, MissingTaskFileShowsSchedulerHelpAndMessageThenContinues) {
  StartArguments start{true, u"C:\\weg.zvt", u"", false};
  Run(start);
  EXPECT_EQ(log_, u"timer;");
  EXPECT_FALSE(start.bScheduler);
  EXPECT_EQ(launcher_.launches, (std::vector<test::ShellLaunch>{
                                    {u"open", u"C:\\Windows\\System32\\taskschd.msc", u"/s", 1},
                                    {u"open", u"hh.exe", u"C:\\Zentrova\\hilfe.chm::/taskplaner.html", 1}}));
  ASSERT_EQ(fake_.prompter.shown().size(), 1u);
  EXPECT_EQ(fake_.prompter.shown()[0].caption, u"Zentrova");
  EXPECT_EQ(
      fake_.prompter.shown()[0].text,
      u"Die angegebene Parameter-Datei wurde nicht gefunden! Das automatische Backup konnte nicht "
      u"durchgeführt werden.\rEntfernen Sie daher den Eintrag aus dem Aufgabenplaner!\r\n\r\nParameter: "
      u"C:\\weg.zvt");
}

TEST_F(StartupActionTest, TaskFileThenArchive) {
  fake_.files.AddFile(u"C:\\t.zvt", "");
  fake_.files.AddFile(u"C:\\x.zentrova", "");
  StartArguments start{true, u"C:\\t.zvt", u"C:\\x.zentrova", false};
  Run(start);
  EXPECT_EQ(log_, u"backup;show;");
}

TEST_F(StartupActionTest, ArchiveShownOnlyWhenItExists) {
  StartArguments start{false, u"", u"C:\\weg.zentrova", false};
  Run(start);
  EXPECT_EQ(log_, u"timer;");
  fake_.files.AddFile(u"C:\\x.zentrova", "");
  start.ZNFileToShow = u"C:\\x.zentrova";
  log_.clear();
  Run(start);
  EXPECT_EQ(log_, u"show;timer;");
}

}  // namespace
}  // namespace zn::app
