/*
 * Tests the file and folder probes (writability, sizes, in-use checks, clearing), volume lookups,
 * shortcut creation, file type registration and the Windows version codes, all against in-memory
 * fakes. Each test builds its own fake file system, volumes, shell, registry or prompter, calls
 * the function under test and then inspects the fake's recorded state: remaining files, pauses,
 * registry values, shortcut fields and shown prompts. The fakes let failures be arranged on
 * purpose: denied writes, files held open, shortcut saves that fail and keys that cannot be
 * opened.
 */
#include <gtest/gtest.h>

#include "foundation/FileProbes.h"
#include "foundation/FileTypeRegistration.h"
#include "foundation/ShortcutFile.h"
#include "foundation/WindowsVersion.h"
#include "support/FakePlatform.h"
#include "support/Printing.h"

namespace zn::foundation {
namespace {

// A writable folder passes at once and leaves no probe file behind. A folder that denies writes is
// tried again after pauses: the fake records ten pauses of 10 each before the probe gives up. The
// trailing backslash on the second path is accepted.
TEST(FileProbes, WritableFolderRetriesElevenTimes) {
  test::FakePlatform fake;
  fake.files.AddFolder(u"C:\\ok");
  fake.files.AddFolder(u"C:\\nein");
  fake.files.DenyWrites(u"C:\\nein");
  EXPECT_TRUE(FolderWritable(fake.platform, u"C:\\ok"));
  EXPECT_TRUE(fake.files.List(u"C:\\ok", u"*").empty()) << "the probe file is gone";
  EXPECT_TRUE(fake.system.pauses.empty());
  EXPECT_FALSE(FolderWritable(fake.platform, u"C:\\nein\\"));
  EXPECT_EQ(fake.system.pauses, std::vector<uint32_t>(10, 10));
}

// Sizes: a missing file counts as 0 bytes. The flat folder sum sees only a.pst (1000), while the
// recursive one adds b.ost and c.txt: 1000 + 24 + 1 = 1025. FileCanOpen gives 0 for a held file
// and 1 for a missing one, and FileInUse is false for a missing file.
TEST(FileProbes, SizesInUseAndClearing) {
  test::MemoryFileSystem files;
  files.AddFile(u"C:\\d\\a.pst", std::string(1000, 'a'));
  files.AddFile(u"C:\\d\\sub\\b.ost", std::string(24, 'b'), platform::kAttrReadOnly | platform::kAttrHidden);
  files.AddFile(u"C:\\d\\sub\\deeper\\c.txt", "c");
  EXPECT_EQ(FileSizeOf(files, u"C:\\d\\a.pst"), 1000u);
  EXPECT_EQ(FileSizeOf(files, u"C:\\d\\none"), 0u);
  EXPECT_EQ(FolderSize(files, u"C:\\d", false), 1000u);
  EXPECT_EQ(FolderSize(files, u"C:\\d\\", true), 1025u);
  EXPECT_FALSE(FileInUse(files, u"C:\\d\\a.pst"));
  EXPECT_FALSE(FileInUse(files, u"C:\\d\\none.pst"));
  files.HoldOpen(u"C:\\d\\a.pst");
  EXPECT_TRUE(FileInUse(files, u"C:\\d\\a.pst"));
  EXPECT_EQ(FileCanOpen(files, u"C:\\d\\a.pst"), 0);
  EXPECT_EQ(FileCanOpen(files, u"C:\\d\\none"), 1);
  // Clearing the read-only flag also drops the hidden flag and leaves the normal attribute.
  EXPECT_TRUE(ClearReadOnly(files, u"C:\\d\\sub\\b.ost"));
  EXPECT_EQ(files.Stat(u"C:\\d\\sub\\b.ost")->attributes, platform::kAttrNormal);

  // With false, files are deleted through the whole tree but every folder stays; the held a.pst
  // survives and turns the result into 0.
  EXPECT_EQ(ClearFolder(files, u"C:\\d", false), 0) << "the held file cannot go";
  EXPECT_TRUE(files.FolderExists(u"C:\\d\\sub\\deeper"));
  EXPECT_FALSE(files.FileExists(u"C:\\d\\sub\\deeper\\c.txt"));
  EXPECT_TRUE(files.FileExists(u"C:\\d\\a.pst"));
  // With true, the emptied subfolders are removed as well, but the folder that was named stays and
  // ends up empty.
  EXPECT_EQ(ClearFolder(files, u"C:\\d\\sub", true), 1);
  EXPECT_TRUE(files.FolderExists(u"C:\\d\\sub"));
  EXPECT_TRUE(files.List(u"C:\\d\\sub", u"*").empty());
}

// The drive letter is taken from the front of a full path, and a letter the fake does not know
// gives an empty label. FixedDrives keeps only the fixed drives, as root paths with a backslash
// and in letter order, so C and F appear and E is skipped.
TEST(FileProbes, VolumesAndFixedDrives) {
  test::FakeVolumes volumes;
  volumes.drives[u'C'] = {{u"System", u"NTFS"}, platform::DriveKind::Fixed, 1};
  volumes.drives[u'E'] = {{u"USB", u"FAT32"}, platform::DriveKind::Removable, 1};
  volumes.drives[u'F'] = {{u"Daten", u"NTFS"}, platform::DriveKind::Fixed, 1};
  EXPECT_EQ(VolumeLabel(volumes, u"E:\\Backup\\x.zentrova"), u"USB");
  EXPECT_EQ(VolumeLabel(volumes, u"Q:\\x"), u"");
  EXPECT_EQ(FixedDrives(volumes), (std::vector<std::u16string>{u"C:\\", u"F:\\"}));
}

// The arguments are wrapped in quotes even though this path has no space. The bare icon name
// "zentrova.exe" ends up as the full path under the program folder, and ".lnk" is added to the
// name.
TEST(Shortcut, QuotesArgumentsResolvesIconAndAddsExtension) {
  test::FakeShell shell;
  ShortcutRequest request{u"C:\\Program Files\\Zentrova\\zentrova.exe", u"C:\\Aufgaben\\Täglich.zvt",
                          u"C:\\Program Files\\Zentrova", 1, u"zentrova.exe", u"C:\\Users\\Anna\\Desktop\\",
                          u"Zentrova Sicherung", u"Täglich"};
  std::u16string path = CreateShortcut(shell, request);
  EXPECT_EQ(path, u"C:\\Users\\Anna\\Desktop\\Täglich.lnk");
  auto link = shell.LoadShortcut(path);
  ASSERT_TRUE(link.has_value());
  EXPECT_EQ(link->arguments, u"\"C:\\Aufgaben\\Täglich.zvt\"");
  EXPECT_EQ(link->iconFile, u"C:\\Program Files\\Zentrova\\zentrova.exe");
  EXPECT_EQ(link->iconIndex, 1);

  // A name that already ends in .LNK, in any case, gets no second extension. Empty arguments stay
  // empty with no quotes added, and a full icon path is kept as given. A failing save throws
  // EShortcutError.
  request.name = u"Zwei.LNK";
  request.arguments.clear();
  request.iconFile = u"D:\\icons\\z.ico";
  EXPECT_EQ(CreateShortcut(shell, request), u"C:\\Users\\Anna\\Desktop\\Zwei.LNK");
  EXPECT_EQ(shell.LoadShortcut(u"C:\\Users\\Anna\\Desktop\\Zwei.LNK")->arguments, u"");
  EXPECT_EQ(shell.LoadShortcut(u"C:\\Users\\Anna\\Desktop\\Zwei.LNK")->iconFile, u"D:\\icons\\z.ico");
  shell.failSaves = true;
  EXPECT_THROW(CreateShortcut(shell, request), EShortcutError);
}

// Registering writes the extension key (pointing to the class), the class description, the icon as
// "exe,index" and an open command with the program and %1 each in quotes. It creates no
// OpenWithProgids key. Passing false removes both keys. Each call, whether it adds or removes,
// sends exactly one association notice to the shell.
TEST(FileTypes, RegisterAndRemove) {
  platform::MemoryRegistry registry;
  test::FakeSystem system;
  test::FakeShell shell;
  RegistryHelpers reg(registry, system);
  FileType type{u"zentrova", u"Zentrova", u"Zentrova Sicherungsdatei", u"C:\\Program Files\\Z\\zentrova.exe", 0};
  RegisterFileType(reg, shell, type, true);
  EXPECT_EQ(reg.ReadString(kRootClassesRoot, u".zentrova", u""), u"Zentrova");
  EXPECT_EQ(reg.ReadString(kRootClassesRoot, u"Zentrova", u""), u"Zentrova Sicherungsdatei");
  EXPECT_EQ(reg.ReadString(kRootClassesRoot, u"Zentrova\\DefaultIcon", u""), u"C:\\Program Files\\Z\\zentrova.exe,0");
  EXPECT_EQ(reg.ReadString(kRootClassesRoot, u"Zentrova\\shell\\open\\command", u""),
            u"\"C:\\Program Files\\Z\\zentrova.exe\" \"%1\"");
  EXPECT_FALSE(reg.KeyExists(kRootClassesRoot, u".zentrova\\OpenWithProgids"));
  EXPECT_EQ(shell.associationNotices, 1);
  RegisterFileType(reg, shell, type, false);
  EXPECT_FALSE(reg.KeyExists(kRootClassesRoot, u".zentrova"));
  EXPECT_FALSE(reg.KeyExists(kRootClassesRoot, u"Zentrova"));
  EXPECT_EQ(shell.associationNotices, 2);
}

TEST(WindowsVersion, CodesOfTheKnownSystems) {
  struct Case {
    platform::OsVersion version;
    int code;
  } cases[] = {
      {{1, 4, 0, 950, u""}, 0},      {{1, 4, 10, 1998, u""}, 1}, {{1, 4, 10, 2222, u" A "}, 2},
      {{1, 4, 90, 3000, u""}, 3},    {{1, 5, 0, 0, u""}, 255},   {{2, 3, 51, 0, u""}, 4},
      {{2, 4, 0, 1381, u""}, 4},     {{2, 5, 0, 2195, u""}, 5},  {{2, 5, 1, 2600, u""}, 6},
      {{2, 5, 2, 3790, u""}, 7},     {{2, 6, 0, 6002, u""}, 8},  {{2, 6, 1, 7601, u""}, 9},
      {{2, 6, 2, 9200, u""}, 10},    {{2, 6, 3, 9600, u""}, 10}, {{2, 6, 4, 9841, u""}, 11},
      {{2, 10, 0, 22631, u""}, 11},
  };
  for (const auto& c : cases) {
    test::ScriptedPrompter prompter;
    EXPECT_EQ(WindowsVersionCode(c.version, prompter), c.code) << c.version.major << "." << c.version.minor;
    EXPECT_TRUE(prompter.shown().empty());
  }
}

// 10.1 in the second family is unknown: it gives 255 and shows one plain message naming the major
// and minor numbers.
TEST(WindowsVersion, UnknownNtVersionIsAnnounced) {
  test::ScriptedPrompter prompter;
  EXPECT_EQ(WindowsVersionCode({2, 10, 1, 0, u""}, prompter), 255);
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_TRUE(prompter.shown()[0].plain);
  EXPECT_EQ(prompter.shown()[0].text, u"Windows Version unbekannt! Unknown Windows version! Major: 10, Minor: 1");
}

}  // namespace
}  // namespace zn::foundation
