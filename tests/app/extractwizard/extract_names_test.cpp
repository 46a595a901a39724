// The names extracted data files take: plain names of the folder only, and a free name beside
// the files already there.
#include <gtest/gtest.h>

#include "app/extractwizard/ExtractNames.h"
#include "support/MemoryFileSystem.h"

namespace zn::app::extractwizard {
namespace {

// Each case pairs a name with whether FlatName accepts it. Rejected names include ".", "..",
// drive-relative names, either slash, a trailing dot, CON, the empty name and the characters < and
// >.
TEST(ExtractNames, OnlyPlainNamesOfTheFolder) {
  const std::pair<const char16_t*, bool> cases[] = {
      {u"Büro.pst", true},    {u"Archiv 2024.pst", true},
      {u"..", false},         {u".", false},
      {u"C:Büro.pst", false}, {u"..\\Büro.pst", false},
      {u"a/b.pst", false},    {u"\\Büro.pst", false},
      {u"Büro.pst.", false},  {u"CON", false},
      {u"", false},           {u"Bü<ro>.pst", false},
  };
  // The case index is streamed so a failure names its case.
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto flat = FlatName(cases[i].first);
    EXPECT_EQ(flat.has_value(), cases[i].second) << "case " << i;
    if (flat) {
      // An accepted name comes back unchanged.
      EXPECT_EQ(*flat, cases[i].first);
    }
  }
}

// Büro.pst and Büro (2).pst exist, so the next free name is (3). A taken "BÜRO (3).PST" matches
// "büro (3).pst" regardless of case, which gives (4), and the caller's spelling is kept. Taken
// names count even without a file, and a name with no extension gets " (2)" at its end.
TEST(ExtractNames, FreeNameCountsOnPastTakenAndExistingNames) {
  test::MemoryFileSystem files;
  files.AddFile(u"D:\\Ziel\\Büro.pst", "alt");
  files.AddFile(u"D:\\Ziel\\Büro (2).pst", "alt");
  EXPECT_EQ(FreeName(files, u"D:\\Ziel\\", u"Archiv.pst", {}), u"Archiv.pst");
  EXPECT_EQ(FreeName(files, u"D:\\Ziel\\", u"Büro.pst", {}), u"Büro (3).pst");
  EXPECT_EQ(FreeName(files, u"D:\\Ziel\\", u"büro.pst", {u"BÜRO (3).PST"}), u"büro (4).pst");
  EXPECT_EQ(FreeName(files, u"D:\\Ziel\\", u"Archiv.pst", {u"ARCHIV.PST"}), u"Archiv (2).pst");
  EXPECT_EQ(FreeName(files, u"D:\\Neu\\", u"Büro", {u"BÜRO"}), u"Büro (2)");
}

}  // namespace
}  // namespace zn::app::extractwizard
