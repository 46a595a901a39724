#include "app/StartArguments.h"

#include <gtest/gtest.h>

namespace zn::app {
namespace {

struct Case {
  const char* what;
  std::vector<std::u16string> arguments;
  bool scheduler;
  std::u16string taskFile, archive;
  bool fullReport;
};

TEST(StartArguments, TableOfCommandLines) {
  const Case cases[] = {
      {"nothing", {}, false, u"", u"", false},
      {"task file in upper case", {u"C:\\Backups\\Daily.ZVT"}, true, u"C:\\Backups\\Daily.ZVT", u"", false},
      {"task file trimmed", {u"  C:\\t.zvt "}, true, u"C:\\t.zvt", u"", false},
      {"archive in lower case", {u"C:\\Backups\\x.zentrova"}, false, u"", u"C:\\Backups\\x.zentrova", false},
      {"archive in upper case is ignored", {u"C:\\Backups\\Daily.ZENTROVA"}, false, u"", u"", false},
      {"later task file replaces the earlier", {u"a.zvt", u"b.zvt"}, true, u"b.zvt", u"", false},
      {"archive clears an earlier task file", {u"a.zvt", u"x.zentrova"}, false, u"", u"x.zentrova", false},
      {"task file after an archive: both", {u"x.zentrova", u"a.zvt"}, true, u"a.zvt", u"x.zentrova", false},
      {"one argument passing both tests ends as archive",
       {u"a.zvt.zentrova"},
       false,
       u"",
       u"a.zvt.zentrova",
       false},
      {"switch first, any case", {u"/fullreport"}, false, u"", u"", true},
      {"switch inside the first argument", {u"x/FULLREPORTy", u"a.zvt"}, true, u"a.zvt", u"", true},
      {"switch second has no effect", {u"a.zvt", u"/FULLREPORT"}, true, u"a.zvt", u"", false},
      {"other arguments ignored", {u"/foo", u"bar.txt"}, false, u"", u"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StartArguments start = ReadStartArguments(c.arguments);
    EXPECT_EQ(start.bScheduler, c.scheduler);
    EXPECT_EQ(start.strSchedulerParam, c.taskFile);
    EXPECT_EQ(start.ZNFileToShow, c.archive);
    EXPECT_EQ(start.FullReport, c.fullReport);
  }
}

}  // namespace
}  // namespace zn::app
