// The dialogs of the system and of our own that appear while a form is worked: real message
// boxes, the file, folder and printer dialogs, and what the driver does with dialogs nobody
// expected.
#include <windows.h>
#include <winspool.h>

#include "UiTest.h"
#include "foundation/MessageBox.h"
#include "support/TempFolder.h"

namespace zn::ui {
namespace {

using Names = std::vector<std::u16string>;

// Gallery fixture whose ToChoices uses two BtnNext clicks to bring up the card holding BtnCheck
// and BtnPassword.
class DialogsTest : public GalleryTest {
 protected:
  void ToChoices() {
    driver_.Click(u"BtnNext");
    driver_.Click(u"BtnNext");
  }
};

TEST_F(DialogsTest, ARealMessageBoxIsReadAndAnswered) {
  ToChoices();
  // Answers are queued in order and handed to the dialogs as they open; Seen records each dialog's
  // caption, text and buttons.
  DialogAnswers answers;
  answers.MessageBox(IDYES);
  driver_.Click(u"BtnCheck");
  ExpectAllAnswered(answers);
  ASSERT_EQ(answers.Seen().size(), 1u);
  const SeenDialog& box = answers.Seen()[0];
  EXPECT_EQ(box.caption, u"Zentrova");
  EXPECT_EQ(box.text, u"Sollen die gewählten Einstellungen geprüft werden?");
  EXPECT_EQ(box.buttons, (Names{u"&Ja", u"&Nein"}));
  EXPECT_EQ(gallery_.ImgStatus1.Tag(), 1);  // "E-Mail Regeln" is ticked
  EXPECT_EQ(gallery_.ImgStatus2.Tag(), 0);  // "Outlook Heute" is not
}

TEST_F(DialogsTest, AnsweringNoChangesNothing) {
  ToChoices();
  DialogAnswers answers;
  answers.MessageBox(IDNO);
  driver_.Click(u"BtnCheck");
  // With No, the status tags keep 0.
  ExpectAllAnswered(answers);
  EXPECT_EQ(gallery_.ImgStatus1.Tag(), 0);
}

TEST_F(DialogsTest, AnUnexpectedDialogIsDismissedAndReported) {
  ToChoices();
  DialogAnswers answers;
  driver_.Click(u"BtnCheck");  // nothing queued: the box is answered "Nein" and the test goes on
  // The unanswered box becomes one problem whose text quotes the box's message.
  ASSERT_EQ(answers.Problems().size(), 1u);
  EXPECT_NE(answers.Problems()[0].find("Sollen die gew"), std::string::npos);
  EXPECT_EQ(gallery_.ImgStatus1.Tag(), 0);
}

TEST_F(DialogsTest, AnAnswerForAButtonTheBoxLacksIsReported) {
  ToChoices();
  DialogAnswers answers;
  answers.MessageBox(IDRETRY);
  driver_.Click(u"BtnCheck");
  ASSERT_EQ(answers.Problems().size(), 1u);
  // IDRETRY has the value 4, a button the Ja/Nein box lacks.
  EXPECT_NE(answers.Problems()[0].find("has no button 4"), std::string::npos);
}

TEST_F(DialogsTest, DialogsOpenedWhileAnsweringAreAnsweredToo) {
  ToChoices();
  DialogAnswers answers;
  // The script runs while the prompt is modal; its own message box takes the IDYES queued after it
  // and is the second dialog seen.
  answers.Form(u"TPasswordPrompt", [&](UiDriver& prompt) {
    int answer = foundation::ShowMessageBox(prompter_, u"Passwort wirklich leer lassen?", u"",
                                            foundation::kMsgConfirmation, foundation::kBtnYesNo);
    EXPECT_EQ(answer, IDYES);
    prompt.Click(u"BtnOK");
  });
  answers.MessageBox(IDYES);
  driver_.Click(u"BtnPassword");
  ExpectAllAnswered(answers);
  ASSERT_EQ(answers.Seen().size(), 2u);
  // An empty caption gave the confirmation box the caption Bestätigung.
  EXPECT_EQ(answers.Seen()[1].caption, u"Bestätigung");
  // OK with an empty edit reports 0 characters.
  EXPECT_EQ(driver_.Caption(u"LblChoice"), u"Passwort mit 0 Zeichen");
}

TEST_F(DialogsTest, AFailingScriptIsReportedAndItsFormClosed) {
  ToChoices();
  DialogAnswers answers;
  // A script that fails is recorded as a problem, and the prompt is closed as cancelled.
  answers.Form(u"TPasswordPrompt", [](UiDriver& prompt) { prompt.Click(u"BtnGibtEsNicht"); });
  driver_.Click(u"BtnPassword");
  ASSERT_EQ(answers.Problems().size(), 1u);
  EXPECT_NE(answers.Problems()[0].find("BtnGibtEsNicht"), std::string::npos);
  EXPECT_EQ(driver_.Caption(u"LblChoice"), u"Passworteingabe abgebrochen");
}

TEST_F(GalleryTest, TheOpenDialogReturnsTheChosenFile) {
  test::TempFolder folder;
  folder.Write(u"Sicherung.zentrova", "PK");
  DialogAnswers answers;
  // Strg+O opens the file dialog, which receives this path as the chosen file.
  answers.FileDialog(folder / u"Sicherung.zentrova");
  driver_.PressKeys(u"Strg+O");
  ExpectAllAnswered(answers);
  ASSERT_EQ(answers.Seen().size(), 1u);
  EXPECT_EQ(answers.Seen()[0].caption, u"Backup öffnen");
  EXPECT_EQ(gallery_.LblChoice.Caption(), u"Datei: " + (folder / u"Sicherung.zentrova"));

  // The same answers object queues a cancel for the second opening, which clears the choice.
  answers.Cancel();
  driver_.PressKeys(u"Strg+O");
  ExpectAllAnswered(answers);
  EXPECT_EQ(gallery_.LblChoice.Caption(), u"Keine Datei gewählt");
}

TEST_F(GalleryTest, TheFolderDialogAsksAndFillsTheField) {
  test::TempFolder folder;
  DialogAnswers answers;
  answers.FolderDialog(folder.path());
  driver_.Click(u"BtnChange");
  ExpectAllAnswered(answers);
  ASSERT_EQ(answers.Seen().size(), 1u);
  EXPECT_EQ(answers.Seen()[0].text,
            u"Wählen Sie den Ordner oder Laufwerk, in dem das Backup gespeichert werden soll.");
  EXPECT_EQ(gallery_.EditBackupDir.Text(), folder.path());  // with its trailing backslash
  answers.Cancel();
  driver_.Click(u"BtnChange");
  // Cancelling the folder dialog leaves the field as it was.
  EXPECT_EQ(gallery_.EditBackupDir.Text(), folder.path());
}

TEST_F(GalleryTest, PrinterSetupWithoutAPrinterExplainsWhy) {
  DWORD needed = 0, count = 0;
  // With no buffer, EnumPrintersW only reports the bytes it would need; 0 means no printer is
  // installed, and that decides which dialog to expect.
  EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, nullptr, 0, &needed, &count);
  DialogAnswers answers;
  if (needed == 0)
    answers.MessageBox(IDOK);  // no printer: our message
  else
    answers.Cancel();  // a printer: the system's set-up dialog
  // The classic layout gives the window the menu bar holding MnuPrinter.
  gallery_.SetClassicLayout(true);
  driver_.ChooseMenu(u"MnuPrinter");
  ExpectAllAnswered(answers);
  ASSERT_EQ(answers.Seen().size(), 1u);
  if (needed == 0) {
    EXPECT_EQ(answers.Seen()[0].text,
              u"Es wurde kein Drucker gefunden bzw. er wurde nicht korrekt installiert!");
    EXPECT_EQ(answers.Seen()[0].caption, u"Fehler");
  }
}

}  // namespace
}  // namespace zn::ui
