/*
 * Tests CheckIfFolderExist over the fake platform: a missing drive is refused, and a missing
 * folder is accepted only when no existence check is asked for or the user agrees to create it. A
 * folder without write access is refused. The focus callback counts how often the caller's field
 * is focused again after a refusal. The fixture provides drive C and the folder C:\Daten, so any
 * other drive letter is missing.
 */
#include "app/FolderCheck.h"

#include <gtest/gtest.h>

#include "support/FakePlatform.h"

namespace zn::app {
namespace {

constexpr char16_t kCreate[] = u"Der angegebene Ordner existiert nicht!\r\nSoll er angelegt werden?";

class FolderCheckTest : public ::testing::Test {
 protected:
  FolderCheckTest() {
    // Drive C exists with default settings; X: and Q: are not in the map and count as missing.
    fake_.volumes.drives[u'C'] = {};
    fake_.files.AddFolder(u"C:\\Daten");
  }
  bool Check(std::u16string_view folder, bool showMessage, bool mustExist) {
    return CheckIfFolderExist(
        fake_.platform, folder, [this] { ++focused_; }, showMessage, mustExist);
  }
  std::vector<std::u16string> Texts() const {
    std::vector<std::u16string> texts;
    for (const auto& message : fake_.prompter.shown()) texts.push_back(message.text);
    return texts;
  }

  test::FakePlatform fake_;
  int focused_ = 0;
};

TEST_F(FolderCheckTest, MissingDriveIsRefusedWithItsMessageOnlyWhenAsked) {
  // With showMessage false the refusal is silent but still focuses the field; after both calls
  // focused_ is 2.
  EXPECT_FALSE(Check(u"X:\\Sicherung", false, true));
  EXPECT_TRUE(Texts().empty());
  EXPECT_FALSE(Check(u"X:\\Sicherung", true, true));
  EXPECT_EQ(
      Texts(),
      std::vector<std::u16string>{
          u"Das Laufwerk X: ist nicht vorhanden!\r\n\r\nGeben Sie daher bitte einen anderen Ordner an!"});
  EXPECT_EQ(focused_, 2);
}

TEST_F(FolderCheckTest, MissingFolderAcceptedWithoutExistenceCheck) {
  // With mustExist false a missing folder on an existing drive passes and is not created.
  EXPECT_TRUE(Check(u"C:\\Neu\\Ordner", true, false));
  EXPECT_TRUE(Texts().empty());
  EXPECT_FALSE(fake_.files.FolderExists(u"C:\\Neu\\Ordner"));
}

TEST_F(FolderCheckTest, MissingFolderIsCreatedOnYesAndRefusedOnNo) {
  // No refuses and leaves the folder missing; Yes creates the whole path and accepts it.
  fake_.prompter.Answer(platform::kIdNo);
  EXPECT_FALSE(Check(u"C:\\Neu\\Ordner", true, true));
  EXPECT_FALSE(fake_.files.FolderExists(u"C:\\Neu\\Ordner"));
  fake_.prompter.Answer(platform::kIdYes);
  EXPECT_TRUE(Check(u"C:\\Neu\\Ordner", true, true));
  EXPECT_TRUE(fake_.files.FolderExists(u"C:\\Neu\\Ordner"));
  // The question is asked on each call, so the text appears twice.
  EXPECT_EQ(Texts(), (std::vector<std::u16string>{kCreate, kCreate}));
  EXPECT_EQ(fake_.prompter.shown()[0].caption, u"Zentrova");
}

TEST_F(FolderCheckTest, FolderWithoutWriteAccessIsRefused) {
  fake_.files.DenyWrites(u"C:\\Daten");
  EXPECT_FALSE(Check(u"C:\\Daten", true, true));
  // The folder is shown with a trailing backslash added, C:\Daten becoming "C:\Daten\".
  EXPECT_EQ(Texts(),
            std::vector<std::u16string>{
                u"Die Software kann in den angegebenen Ordner \"C:\\Daten\\\" aufgrund eingeschränkter "
                u"Zugriffsrechte nicht schreiben.\r\nGeben Sie daher bitte einen anderen Ordner an!"});
  EXPECT_TRUE(Check(u"C:\\Daten", true, false)) << "without the existence check the drive is enough";
}

}  // namespace
}  // namespace zn::app
