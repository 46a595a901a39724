#include <gtest/gtest.h>

#include "text/Format.h"

namespace zn::text {
namespace {

TEST(Format, FillsPlaceholdersInOrderAndKeepsSurplusOnes) {
  EXPECT_EQ(Format(u"Datei %s im Ordner %s", {u"a.log", u"C:\\B"}), u"Datei a.log im Ordner C:\\B");
  EXPECT_EQ(Format(u"%s%s!", {u"x", u"%s"}), u"x%s!");  // an argument is never scanned again
  EXPECT_EQ(Format(u"%s und %s", {u"eins"}), u"eins und %s");
  EXPECT_EQ(Format(u"ohne", {u"x"}), u"ohne");
}

}  // namespace
}  // namespace zn::text
