/*
 * Checks the file-dialog helpers: turning a pipe-separated filter into the NUL-separated form,
 * stripping a pattern down to a bare extension, and splitting the dialog's multi-file result into
 * full paths.
 */
#include "ui/portable/FileFilter.h"

#include <gtest/gtest.h>

namespace zn::ui {
namespace {

using namespace std::string_literals;

TEST(FileFilter, PairsBecomeNulSeparatedWithADoubleEnd) {
  EXPECT_EQ(FilterForDialog(u"Zentrova Dateien|*.zentrova"), u"Zentrova Dateien\0*.zentrova\0\0"s);
  EXPECT_EQ(FilterForDialog(u"Einstellungen (*.prefs)|*.prefs|Alle Dateien (*.*)|*.*"),
            u"Einstellungen (*.prefs)\0*.prefs\0Alle Dateien (*.*)\0*.*\0\0"s);
  // A name with no pattern forms no pair and is dropped, leaving only the final terminator; in
  // "A|*.a|B" the trailing unpaired "B" is dropped in the same way.
  EXPECT_EQ(FilterForDialog(u"Nur ein Teil"), u"\0"s);
  EXPECT_EQ(FilterForDialog(u"A|*.a|B"), u"A\0*.a\0\0"s);
}

TEST(FileFilter, DefaultExtensionWithoutStarAndDot) {
  // Both a leading "*." and a lone "." are removed; text without them is returned as is.
  EXPECT_EQ(PlainExtension(u"*.prefs"), u"prefs");
  EXPECT_EQ(PlainExtension(u".zentrova"), u"zentrova");
  EXPECT_EQ(PlainExtension(u"zvt"), u"zvt");
  EXPECT_EQ(PlainExtension(u""), u"");
}

TEST(FileFilter, OneOrSeveralChosenFiles) {
  using Files = std::vector<std::u16string>;
  // The result is either a single path, or a folder followed by names that are each joined to it.
  // A folder ending in a backslash, such as "C:\\", gets no second one.
  EXPECT_EQ(ChosenFiles(u"\0\0"s), Files{});
  EXPECT_EQ(ChosenFiles(u"C:\\Briefe\\a.txt\0\0"s), Files{u"C:\\Briefe\\a.txt"});
  EXPECT_EQ(ChosenFiles(u"C:\\Briefe\0a.txt\0b c.doc\0\0"s),
            (Files{u"C:\\Briefe\\a.txt", u"C:\\Briefe\\b c.doc"}));
  EXPECT_EQ(ChosenFiles(u"C:\\\0a.txt\0b.txt\0\0"s), (Files{u"C:\\a.txt", u"C:\\b.txt"}));
}

}  // namespace
}  // namespace zn::ui
