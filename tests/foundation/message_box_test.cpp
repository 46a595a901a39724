/*
 * Tests how ShowMessageBox and MessageBoxFlags turn a message kind and button bits into a caption
 * and a flag word, with a ScriptedPrompter recording what would be shown and returning a scripted
 * answer. Every flag word shown here starts with the set-foreground bit, then adds the kind's icon
 * and the button code.
 */
#include <gtest/gtest.h>

#include "foundation/MessageBox.h"
#include "support/ScriptedPrompter.h"

namespace zn::foundation {
namespace {

using namespace platform;

// A warning uses the hand icon and an error the exclamation icon. Kinds outside the known set,
// such as 7 and -1, give an empty caption and no icon but keep the foreground and button bits.
TEST(MessageBox, KindsGiveTheirCaptionAndIcon) {
  struct Case {
    int kind;
    std::u16string caption;
    uint32_t icon;
  } cases[] = {
      {kMsgError, u"Fehler", kMbIconExclamation},       {kMsgInformation, u"Information", kMbIconInformation},
      {kMsgQuestion, u"Frage", kMbIconQuestion},        {kMsgWarning, u"Warnung", kMbIconHand},
      {kMsgConfirmation, u"Bestätigung", kMbIconQuestion}, {7, u"", 0},
      {-1, u"", 0},
  };
  for (const auto& c : cases) {
    test::ScriptedPrompter prompter;
    ShowMessageBox(prompter, u"Text", u"", c.kind, kBtnOk);
    ASSERT_EQ(prompter.shown().size(), 1u);
    EXPECT_EQ(prompter.shown()[0].caption, c.caption) << c.kind;
    EXPECT_EQ(prompter.shown()[0].flags, kMbSetForeground | c.icon | kMbOk) << c.kind;
  }
}

// Each button choice adds its own Windows button code, and 0 adds nothing, leaving only the
// foreground and icon bits.
TEST(MessageBox, ButtonBitsAddTheirWindowsCode) {
  struct Case {
    uint32_t bits;
    uint32_t code;
  } cases[] = {{kBtnAbortRetryIgnore, kMbAbortRetryIgnore}, {kBtnOk, kMbOk},         {kBtnOkCancel, kMbOkCancel},
               {kBtnRetryCancel, kMbRetryCancel},           {kBtnYesNo, kMbYesNo},   {kBtnYesNoCancel, kMbYesNoCancel},
               {0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(MessageBoxFlags(kMsgQuestion, c.bits), kMbSetForeground | kMbIconQuestion | c.code) << c.bits;
  }
}

// A caption passed by the caller replaces the kind's default caption, and the prompter's scripted
// answer is returned unchanged.
TEST(MessageBox, CallerCaptionWinsAndTheAnswerComesBack) {
  test::ScriptedPrompter prompter;
  prompter.Answer(kIdNo);
  int answer = ShowMessageBox(prompter, u"Outlook schließen?", kProductName, kMsgWarning, kBtnYesNo);
  EXPECT_EQ(answer, kIdNo);
  EXPECT_EQ(prompter.shown()[0].caption, u"Zentrova");
  EXPECT_EQ(prompter.shown()[0].text, u"Outlook schließen?");
  EXPECT_EQ(prompter.shown()[0].flags, kMbSetForeground | kMbIconHand | kMbYesNo);
}

}  // namespace
}  // namespace zn::foundation
