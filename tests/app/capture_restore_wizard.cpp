// restore_wizard_capture.exe DIR [DPI]: PNG pictures of every card of the restore wizard, filled
// with example data as a restore would show them, for review and for the documentation.

#include <windows.h>

#include <string>

#include "CaptureProgram.h"
#include "app/restorewizard/RestoreElementLines.h"
#include "app/restorewizard/TWizard2Dlg.h"
#include "ui/Capture.h"
#include "ui/driver/UiDriver.h"

namespace zn::app {
namespace {

using namespace restorewizard;
using wizard::OverviewBox;

// Builds one restore wizard with no owner at the requested DPI and walks its cards in order. Fill
// steps leave their data in place, so later pictures show everything filled before them. ok_
// collects every save, and All still takes the remaining pictures after a failure.
class Capture {
 public:
  Capture(std::u16string folder, int dpi) : folder_(std::move(folder)), wizard_(nullptr, dpi) {
    wizard_.SetCaption(u"Zentrova 11.20 : Daten wiederherstellen");
    wizard_.Show();
  }

  // The start card is saved before Back, Next and the installed-version labels are made visible,
  // so only the later pictures show them. The backup card is saved twice: once plain, and once
  // with the profile and the test images added.
  bool All() {
    Card(RestoreWizardCard::CardStart, u"restore-start");
    wizard_.btnBack.SetVisible(true);
    wizard_.btnNext.SetVisible(true);
    wizard_.LblInstalledVersion.SetVisible(true);
    wizard_.LblInstalledVersionValue.SetVisible(true);
    wizard_.LblInstalledVersionValue.SetCaption(u"Microsoft Outlook 2016 (64-Bit)");
    FillBackups();
    wizard_.CardPanel.SetActiveCard(CardIndex(RestoreWizardCard::CardSelectBackup));
    wizard_.CardSelectBackup.LBBackups.SetFocus();  // the caret would stand on the folder's first letter
    Shot(u"restore-backup");
    ShowProfileImageTests();
    Shot(u"restore-backup-1to1");
    FillProfiles();
    Card(RestoreWizardCard::CardProfile, u"restore-profile");
    FillElements();
    Card(RestoreWizardCard::CardElemente, u"restore-elements");
    Card(RestoreWizardCard::CardOptionen, u"restore-options");
    Card(RestoreWizardCard::CardOfficeBrowser, u"restore-office-browser");
    FillOwnFiles();
    Card(RestoreWizardCard::CardDateien, u"restore-ownfiles");
    // Next reads "&Fertig stellen" only on the end card. For the run card it gets its normal
    // caption back, and both buttons are disabled.
    wizard_.btnNext.SetCaption(u"&Fertig stellen");
    // Each \r in the summary starts a new line of the label.
    wizard_.CardEndAuswahl.LblSummary.SetCaption(
        u"Das Backup \r   Outlook_2024-06-14_18-30-12\rwird in das Profil \r   Outlook "
        u"(Standard)\reingespielt, "
        u"wobei bereits bestehende Daten überschrieben werden.");
    Card(RestoreWizardCard::CardEndAuswahl, u"restore-end");
    FillRun();
    wizard_.btnBack.SetEnabled(false);
    wizard_.btnNext.SetEnabled(false);
    wizard_.btnNext.SetCaption(u"&Weiter > ");
    Card(RestoreWizardCard::CardRestore, u"restore-run");
    FillReport();
    wizard_.btnNext.SetCaption(u"&Report");
    wizard_.btnCancel.SetCaption(u"&Beenden");
    Card(RestoreWizardCard::CardReport, u"restore-report");
    return ok_;
  }

 private:
  // Maps the card enum to its panel index, activates it and saves the picture under the given
  // name.
  void Card(RestoreWizardCard card, const std::u16string& name) {
    wizard_.CardPanel.SetActiveCard(CardIndex(card));
    Shot(name);
  }

  // Pumps before saving so layout and painting are done. The path is folder\name.png, and &= keeps
  // ok_ false after any failed save.
  void Shot(const std::u16string& name) {
    ui::UiDriver(wizard_).Pump();
    ok_ &= ui::SaveFormPicture(wizard_, folder_ + u"\\" + name + u".png");
  }

  void FillBackups() {
    auto& card = wizard_.CardSelectBackup;
    card.EditBackupDir.SetText(u"D:\\Sicherungen\\Zentrova\\");
    for (const char16_t* backup :
         {u"Outlook_2024-05-31_20-00-04", u"Outlook_2024-06-07_20-00-03", u"Outlook_2024-06-14_18-30-12"})
      card.LBBackups.Add({backup});
    // Index 2 selects the 14.06 backup, and the created, size, version and comment labels describe
    // that backup.
    card.LBBackups.SetSelectedIndex(2);
    card.LblCreatedValue.SetCaption(u"14.06.2024 18:31");
    card.LblSizeValue.SetCaption(u"2,14 GB [3 Dateien]");
    card.LblVersionValue.SetCaption(u"Outlook 2016");
    card.LblCommentValue.SetCaption(u"Vor dem Umzug auf den neuen Rechner");
  }

  void ShowProfileImageTests() {
    auto& card = wizard_.CardSelectBackup;
    card.LblProfile.SetVisible(true);
    card.LblProfileValue.SetVisible(true);
    card.LblProfileValue.SetCaption(u"Outlook");
    card.PnlTests.SetVisible(true);
    // One test is shown as saved and the other as failed, so the picture contains both kinds of
    // result.
    card.ShowTestResult(card.ImgTestVersion, OverviewBox::kSaved);
    card.ShowTestResult(card.ImgTestComplete, OverviewBox::kFailed);
  }

  void FillProfiles() {
    auto& card = wizard_.CardProfile;
    card.LBProfiles.Add({u"Outlook (Standard)"});
    card.LBProfiles.Add({u"Büro"});
    card.LBProfiles.SetSelectedIndex(0);
    card.LblProfileWarning.SetCaption(
        u"Beachten Sie bitte, dass bereits bestehende Daten des Profils \"Outlook\" durch das Einspielen des "
        u"Backups überschrieben werden! \r\rACHTUNG: Es findet keine Zusammenführung gesicherter und "
        u"bestehender "
        u"Daten statt!\r\rNähere Informationen finden Sie in der FAQ der Programm-Hilfe.");
    // This element box is made visible during the profile stage. FillElements later leaves it
    // unchecked.
    wizard_.ElementBox(u"WithoutOutlook").SetVisible(true);
  }

  // As after reading a backup of Outlook 2016 with Chromium Edge and Firefox data; the Office 2007
  // toolbars are hidden for this Outlook.
  void FillElements() {
    auto& list = wizard_.CardElemente.LBDataFiles;
    // The third data file is added unchecked, so the list shows a mixed selection.
    list.Add({u"Outlook.pst (1,20 GB)", ui::kDefaultColor, true});
    list.Add({u"archive.pst (1,62 GB)", ui::kDefaultColor, true});
    list.Add({u"Projekte.pst (96,00 MB)", ui::kDefaultColor, false});
    // Every element line starts checked. A line whose key is in the absent list, such as "RSS",
    // ends up unchecked and disabled.
    for (const RestoreElementLine& line : RestoreElementLines()) {
      ui::CheckBox& box = wizard_.ElementBox(line.key);
      box.SetChecked(true);
      for (std::u16string_view absent :
           {u"RSS", u"Opera", u"Vivaldi", u"Brave", u"IE", u"IEDelete", u"OptJournal"})
        if (line.key == absent) {
          box.SetChecked(false);
          box.SetEnabled(false);
        }
    }
    wizard_.ElementBox(u"WithoutOutlook").SetChecked(false);
    wizard_.ElementBox(u"OwnFilesIgnore").SetChecked(false);
    // Dereferences the lookup directly, so an "Edge" line must exist in the element lines.
    wizard_.ElementBox(u"Edge").SetCaption(FindRestoreLine(u"Edge")->otherCaption);
    wizard_.ElementBox(u"IconBars").SetVisible(false);
    // Called after IconBars is hidden, so the remaining lines are arranged without it.
    wizard_.ArrangeElementLines();
  }

  void FillOwnFiles() {
    for (const char16_t* entry :
         {u"\\Rechnungen\\*.*", u"\\Steuer 2023.xlsx", u"\\Vereine\\Mitglieder & Beiträge.docx"})
      wizard_.CardDateien.LBOwnFiles.Add({entry});
    // The second entry is selected, and the remove button is enabled to go with that selection.
    wizard_.CardDateien.LBOwnFiles.SetSelected(1, true);
    wizard_.CardDateien.btnRemoveFile.SetEnabled(true);
  }

  // Lines of elements that are not restored are hidden; the others show every picture once.
  void FillRun() {
    // These keys are hidden in the overview. The list is not the same as the absent list in
    // FillElements: it adds IconBars and leaves out IEDelete.
    auto& overview = wizard_.CardRestore.Overview;
    for (const char16_t* hidden : {u"RSS", u"OptJournal", u"IconBars", u"IE", u"Opera", u"Vivaldi", u"Brave"})
      overview.ShowLine(hidden, false);
    // The overview's Edge line uses the same alternative caption as the element box.
    overview.SetCaption(u"EdgeChrome", FindRestoreLine(u"Edge")->otherCaption);
    const std::pair<const char16_t*, int> pictures[] = {
        {u"DataFiles", 1}, {u"Filter", 1}, {u"Pop3", 1},    {u"Signaturen", 1}, {u"OutlookToday", 2},
        {u"OutSymbol", 1}, {u"Cats", 1},   {u"Printer", 0}, {u"SRS", 1},        {u"NICK", 9}};
    // Each key is given the picture number paired with it in the table above.
    for (auto [key, picture] : pictures) overview.SetPicture(key, picture);
    // Scrolls back to the top after the lines change, so the picture starts at the first line.
    overview.ScrollToTop();
    wizard_.CardRestore.LblStatus.SetCaption(
        u"Wiederherstellen der Daten für autom. Vervollständigung von Kontakten");
    wizard_.CardRestore.lblPercent.SetCaption(u"42%");
    // Position 42 goes with the "42%" label.
    wizard_.CardRestore.ProgressRestore.SetPosition(42);
  }

  void FillReport() {
    // Replaces the memo's whole content with the report lines shown on the last card.
    wizard_.CardReport.Memo1.SetLines({
        u"Version  : Zentrova 11.20.205.1145",
        u"14.06.2024 19:02:45",
        u"Windows  : Windows 10 (64-Bit)",
        u"Outlook  : Microsoft Outlook 2016 (64-Bit)",
        u"Backup   : Outlook 2016 64-Bit",
        u"--------------------------",
        u"TempDir  : C:\\Users\\Anna\\AppData\\Local\\Temp\\Zentrova\\",
        u"Backup   : Outlook_2024-06-14_18-30-12.zentrova [2,14 GB]",
        u"Profil   : Outlook",
        u"Wiederherstellen einzelner Daten",
        u"--------------------------",
        u"Wiederherstellen der Signaturdateien",
        u"Spielt Registry-Einstellungen für \"Outlook Heute\" ein.",
    });
  }

  std::u16string folder_;
  TWizard2Dlg wizard_;
  bool ok_ = true;
};

}  // namespace
}  // namespace zn::app

// Each run builds a fresh Capture from the folder and DPI that RunCapture passes in, and returns
// the result of All.
int wmain(int argc, wchar_t** argv) {
  return zn::test::RunCapture(
      argc, argv, [](const std::u16string& folder, int dpi) { return zn::app::Capture(folder, dpi).All(); });
}
