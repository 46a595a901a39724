// Adding files by masks below a base folder: recursion, store modes, exclusions, the store-name
// hook, stored (uncompressed) masks, and finding entries by mask.
#include <gtest/gtest.h>

#include <algorithm>

#include "ArchiveTestSupport.h"
#include "archive/ZipReader.h"
#include "archive/ZipWriter.h"
#include "support/Printing.h"

namespace zn::archive::test {
namespace {

// Sorted, so the comparisons do not depend on the order in which entries were added.
std::vector<std::u16string> Names(const ZipReader& reader) {
  std::vector<std::u16string> names;
  for (const auto& e : reader.Entries()) names.push_back(e.name);
  std::sort(names.begin(), names.end());
  return names;
}

class Selection : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Write(u"base\\a.pst", SampleData(20000, 1));
    dir.Write(u"base\\b.txt", "b");
    dir.Write(u"base\\bild.JPG", SampleData(20000, 2));
    dir.Write(u"base\\sub\\c.pst", "c");
    dir.Write(u"base\\sub\\deep\\d.pst", "d");
    dir.Write(u"base\\sub\\skip.log", "x");
  }
  // Each call rewrites sel.zip. The writer is closed in its own scope before the reader opens the
  // file.
  std::vector<std::u16string> Store(FileSelection selection, AddResult* result = nullptr) {
    selection.baseFolder = dir / u"base";
    {
      ZipWriter writer(ports.ports(), dir / u"sel.zip", {});
      AddResult r = writer.AddFiles(selection);
      if (result) *result = r;
      writer.Close();
    }
    ZipReader reader(ports.ports(), dir / u"sel.zip");
    return Names(reader);
  }
  Scratch dir;
  TestPorts ports;
};

TEST_F(Selection, MasksRecursionAndStoreModes) {
  FileSelection s;
  s.masks = {u"*.pst"};
  // Without recursion, only the base folder itself is searched.
  EXPECT_EQ(Store(s), (std::vector<std::u16string>{u"a.pst"}));
  s.recursive = true;
  EXPECT_EQ(Store(s), (std::vector<std::u16string>{u"a.pst", u"sub\\c.pst", u"sub\\deep\\d.pst"}));
  // NameOnly drops the folders and keeps the file name.
  s.storeMode = StoreMode::NameOnly;
  EXPECT_EQ(Store(s), (std::vector<std::u16string>{u"a.pst", u"c.pst", u"d.pst"}));
  s.storeMode = StoreMode::FullPathNoDrive;
  std::vector<std::u16string> full = Store(s);
  ASSERT_EQ(full.size(), 3u);
  // FullPathNoDrive keeps the folders but has no leading backslash and no drive colon.
  EXPECT_TRUE(full[0].ends_with(u"base\\a.pst")) << zn::test::PrintToString(full[0]);
  EXPECT_NE(full[0][0], u'\\');
  EXPECT_EQ(full[0].find(u':'), std::u16string::npos);
  // A mask with a folder, not recursive: only files directly in sub match, so sub\deep\d.pst is
  // left out.
  s.masks = {u"sub\\*.*"};
  s.recursive = false;
  s.storeMode = StoreMode::Relative;
  EXPECT_EQ(Store(s), (std::vector<std::u16string>{u"sub\\c.pst", u"sub\\skip.log"}));
  // A full path below the base folder is stored relative to it.
  s.masks = {dir / u"base\\b.txt"};
  EXPECT_EQ(Store(s), (std::vector<std::u16string>{u"b.txt"})) << "a full path below the base folder";
}

TEST_F(Selection, ExclusionsHookAndStoredMasks) {
  FileSelection s;
  s.masks = {u"*.*"};
  s.recursive = true;
  s.exclusions = {u"*.log", u"sub\\deep\\*"};
  // The stored mask *.jpg matches bild.JPG regardless of case.
  s.noCompression = {u"*.jpg"};
  s.storeNameHook = [](std::u16string_view source, std::u16string& name) {
    // Returning false drops b.txt; every other name gets a prefixed folder. skip.log and sub\deep
    // are already excluded, so 3 remain.
    if (source.ends_with(u"b.txt")) return false;
    name = u"BROWSER\\Opera\\" + name;
    return true;
  };
  AddResult result;
  EXPECT_EQ(Store(s, &result), (std::vector<std::u16string>{u"BROWSER\\Opera\\a.pst", u"BROWSER\\Opera\\bild.JPG",
                                                            u"BROWSER\\Opera\\sub\\c.pst"}));
  EXPECT_EQ(result.stored, 3u);
  ZipReader reader(ports.ports(), dir / u"sel.zip");
  for (const auto& e : reader.Entries()) {
    if (e.name.ends_with(u".JPG")) {
      EXPECT_EQ(e.method, 0) << "stored without compression";
    } else if (e.size > 100) {
      EXPECT_EQ(e.method, 8);
    }
  }
}

TEST_F(Selection, FindByMask) {
  FileSelection s;
  s.masks = {u"*.*"};
  s.recursive = true;
  Store(s);
  ZipReader reader(ports.ports(), dir / u"sel.zip");
  auto names = [&](const std::vector<size_t>& found) {
    std::vector<std::u16string> out;
    for (size_t i : found) out.push_back(reader.Entries()[i].name);
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(reader.Find(u"*.*").size(), reader.Entries().size());
  // Find ignores case by default. With false as the second argument, only the mask's own folder
  // level matches, so *.pst finds only a.pst.
  EXPECT_EQ(names(reader.Find(u"*.PST")), (std::vector<std::u16string>{u"a.pst", u"sub\\c.pst", u"sub\\deep\\d.pst"}));
  EXPECT_EQ(names(reader.Find(u"*.pst", false)), (std::vector<std::u16string>{u"a.pst"}));
  EXPECT_EQ(names(reader.Find(u"sub\\*.*")),
            (std::vector<std::u16string>{u"sub\\c.pst", u"sub\\deep\\d.pst", u"sub\\skip.log"}));
  EXPECT_EQ(names(reader.Find(u"sub\\*.*", false)), (std::vector<std::u16string>{u"sub\\c.pst", u"sub\\skip.log"}));
  // Slashes and capitals in the mask still find the backslashed, lower-case name.
  EXPECT_EQ(names(reader.Find(u"SUB/DEEP/D.PST")), (std::vector<std::u16string>{u"sub\\deep\\d.pst"}));
}

}  // namespace
}  // namespace zn::archive::test
