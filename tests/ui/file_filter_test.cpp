#include "ui/portable/FileFilter.h"

#include <gtest/gtest.h>

namespace zn::ui {
namespace {

using namespace std::string_literals;

TEST(FileFilter, PairsBecomeNulSeparatedWithADoubleEnd) {
  EXPECT_EQ(FilterForDialog(u"Zentrova Dateien|*.zentrova"), u"Zentrova Dateien\0*.zentrova\0\0"s);
  EXPECT_EQ(FilterForDialog(u"Einstellungen (*.prefs)|*.prefs|Alle Dateien (*.*)|*.*"),
            u"Einstellungen (*.prefs)\0*.prefs\0Alle Dateien (*.*)\0*.*\0\0"s);
  EXPECT_EQ(FilterForDialog(u"Nur ein Teil"), u"\0"s);
  EXPECT_EQ(FilterForDialog(u"A|*.a|B"), u"A\0*.a\0\0"s);
}

TEST(FileFilter, DefaultExtensionWithoutStarAndDot) {
  EXPECT_EQ(PlainExtension(u"*.prefs"), u"prefs");
  EXPECT_EQ(PlainExtension(u".zentrova"), u"zentrova");
  EXPECT_EQ(PlainExtension(u"zvt"), u"zvt");
  EXPECT_EQ(PlainExtension(u""), u"");
}

}  // namespace
}  // namespace zn::ui
