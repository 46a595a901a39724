/*
 * Tests the offer to register the backup file extension. OfferFileTypeRegistration skips the
 * question when the classes root already holds the class description or a remembered "again" flag
 * is set. Otherwise it asks yes/no. On yes it either writes the classes keys itself or starts
 * typebind.exe through the shell launcher, depending on the Windows code. The fixture runs the
 * settings store over the fake platform's registry, so ClassesValue sees what the offer wrote, and
 * Messages collects every prompt text in order.
 */
#include "app/FileTypeOffer.h"

#include <gtest/gtest.h>

#include "foundation/MessageBox.h"
#include "support/FakePlatform.h"
#include "support/FakeShellLauncher.h"

namespace zn::app {
namespace {

using foundation::kRootClassesRoot;

constexpr char16_t kProgram[] = u"C:\\Program Files\\Zentrova\\zentrova.exe";
constexpr char16_t kTool[] = u"C:\\Program Files\\Zentrova\\typebind.exe";
// Only their order matters to these tests: the smaller code takes the path that writes the
// registry directly, and the larger one starts the tool.
constexpr int kWindowsXp = 6, kWindows10 = 11;

class FileTypeOfferTest : public ::testing::Test {
 protected:
  FileTypeOfferOutcome Offer(int windowsCode) {
    // Each call builds a fresh set of ports from the same fake, settings and launcher, so the
    // state left by one offer is seen by the next.
    return OfferFileTypeRegistration({fake_.platform, settings_, launcher_}, kProgram, windowsCode);
  }
  std::vector<std::u16string> Messages() const {
    std::vector<std::u16string> texts;
    for (const auto& shown : fake_.prompter.shown()) texts.push_back(shown.text);
    return texts;
  }
  std::u16string ClassesValue(std::u16string_view key) {
    // An empty default comes back when the key is missing, so an empty string here means nothing
    // was written.
    return settings_.registry().ReadString(kRootClassesRoot, key, u"");
  }

  test::FakePlatform fake_;
  foundation::SettingsStore settings_{fake_.platform};
  test::FakeShellLauncher launcher_;
};

const std::u16string kOfferText =
    u"Den Inhalt eines Backups können Sie sich zukünftig mit einem Doppelklick anzeigen lassen.\rDazu muss "
    u"im "
    u"Windows-System die entsprechende Dateiendung registriert werden.\r\rMöchten Sie die Dateiendung im "
    u"System "
    u"registrieren?";

TEST_F(FileTypeOfferTest, NoOfferWhenRegisteredOrDeclinedBefore) {
  // A class description that matches counts as registered, so no question is asked.
  settings_.registry().WriteString(kRootClassesRoot, u"Zentrova", u"", u"Zentrova Sicherungsdatei");
  EXPECT_EQ(Offer(kWindows10), FileTypeOfferOutcome::NotOffered);

  // With a different description the type counts as unregistered, but the remembered decline still
  // suppresses the offer.
  settings_.registry().WriteString(kRootClassesRoot, u"Zentrova", u"", u"Etwas anderes");
  settings_.WriteSettingBool(kAgainFileTypeKey, true);
  EXPECT_EQ(Offer(kWindows10), FileTypeOfferOutcome::NotOffered);

  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(launcher_.launches.empty());
}

TEST_F(FileTypeOfferTest, NoIsRememberedAndTheOfferStaysAwayUntilHintsAreBackOn) {
  // The tool exists, so the outcome on No cannot come from a missing tool.
  fake_.files.AddFile(kTool, "MZ");
  fake_.prompter.Answer(platform::kIdNo);
  EXPECT_EQ(Offer(kWindows10), FileTypeOfferOutcome::Declined);
  ASSERT_EQ(fake_.prompter.shown().size(), 1u);
  EXPECT_EQ(fake_.prompter.shown()[0].text, kOfferText);
  EXPECT_EQ(fake_.prompter.shown()[0].caption, u"Zentrova");
  EXPECT_EQ(fake_.prompter.shown()[0].flags,
            foundation::MessageBoxFlags(foundation::kMsgInformation, foundation::kBtnYesNo));
  // Answering No sets the again flag, and that flag is what keeps the next offer away.
  EXPECT_TRUE(settings_.ReadSettingBool(kAgainFileTypeKey));
  EXPECT_TRUE(launcher_.launches.empty());

  EXPECT_EQ(Offer(kWindows10), FileTypeOfferOutcome::NotOffered);
  // ResetHints clears the again flag, so the question comes back and needs a queued answer again.
  settings_.ResetHints();
  fake_.prompter.Answer(platform::kIdNo);
  EXPECT_EQ(Offer(kWindows10), FileTypeOfferOutcome::Declined);
}

TEST_F(FileTypeOfferTest, YesBeforeVistaRegistersInTheProgramWithIconOne) {
  fake_.prompter.Answer(platform::kIdYes);
  EXPECT_EQ(Offer(kWindowsXp), FileTypeOfferOutcome::Registered);
  EXPECT_EQ(ClassesValue(u".zentrova"), u"Zentrova");
  EXPECT_EQ(ClassesValue(u"Zentrova"), u"Zentrova Sicherungsdatei");
  // The icon is taken from the program file at index 1.
  EXPECT_EQ(ClassesValue(u"Zentrova\\DefaultIcon"), std::u16string(kProgram) + u",1");
  // The shell is notified of the changed association exactly once.
  EXPECT_EQ(fake_.shell.associationNotices, 1);
  EXPECT_TRUE(launcher_.launches.empty());
  // Yes clears the again flag, so a later unregistration would not be hidden behind an old
  // decline.
  EXPECT_FALSE(settings_.ReadSettingBool(kAgainFileTypeKey));
  // Registered now: no further offer.
  EXPECT_EQ(Offer(kWindowsXp), FileTypeOfferOutcome::NotOffered);
}

TEST_F(FileTypeOfferTest, YesFromVistaOnStartsTypeBindWithSixQuotedArguments) {
  fake_.files.AddFile(kTool, "MZ");
  fake_.prompter.Answer(platform::kIdYes);
  // Two prompts appear: the offer, then a notice under the caption "Information" before the tool
  // is started.
  EXPECT_EQ(Offer(kWindows10), FileTypeOfferOutcome::ToolStarted);
  EXPECT_EQ(
      Messages(),
      (std::vector<std::u16string>{
          kOfferText,
          u"Damit die Dateiendung im System hinterlegt werden kann, wird jetzt ein externes Programm mit "
          u"Adminrechten gestartet, um den entsprechenden Eintrag in der Registry vorzunehmen!\r\rLassen Sie "
          u"bitte den Start von \"typebind.exe\" zu!"}));
  EXPECT_EQ(fake_.prompter.shown()[1].caption, u"Information");
  // The tool is opened with six quoted arguments: extension, class name, description, program
  // path, "0" and "1".
  EXPECT_EQ(launcher_.launches,
            (std::vector<test::ShellLaunch>{{u"open", kTool,
                                             u"\"zentrova\" \"Zentrova\" \"Zentrova Sicherungsdatei\" "
                                             u"\"C:\\Program Files\\Zentrova\\zentrova.exe\" \"0\" \"1\"",
                                             1}}));
  // The program writes nothing itself; that is the tool's work.
  EXPECT_EQ(ClassesValue(u".zentrova"), u"");
}

// No tool file is added, so Yes ends in ToolMissing without a second prompt and without setting
// the flag; the next offer still asks.
TEST_F(FileTypeOfferTest, MissingToolDoesNothingAndTheOfferComesAgain) {
  fake_.prompter.Answer(platform::kIdYes);
  EXPECT_EQ(Offer(kWindows10), FileTypeOfferOutcome::ToolMissing);
  EXPECT_EQ(Messages(), std::vector<std::u16string>{kOfferText});
  EXPECT_TRUE(launcher_.launches.empty());
  EXPECT_FALSE(settings_.ReadSettingBool(kAgainFileTypeKey));
  fake_.prompter.Answer(platform::kIdNo);
  EXPECT_EQ(Offer(kWindows10), FileTypeOfferOutcome::Declined);
}

TEST(TypeBindArgumentsTest, ProgramPathsStayOneArgument) {
  // A folder ending in a backslash must not escape the closing quote.
  EXPECT_EQ(
      TypeBindArguments(u"D:\\Mein Programm\\z.exe"),
      u"\"zentrova\" \"Zentrova\" \"Zentrova Sicherungsdatei\" \"D:\\Mein Programm\\z.exe\" \"0\" \"1\"");
  EXPECT_EQ(TypeBindArguments(u"D:\\a b\\"),
            u"\"zentrova\" \"Zentrova\" \"Zentrova Sicherungsdatei\" \"D:\\a b\\\\\" \"0\" \"1\"");
}

}  // namespace
}  // namespace zn::app
