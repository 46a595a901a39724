// wizard_capture.exe DIR: PNG pictures of every card of the backup wizard, filled with example
// data as a backup would show them, for review and for the documentation.

#include <windows.h>

#include <string>

#include "CaptureProgram.h"
#include "app/backupwizard/TWizardDlg.h"
#include "backup/ElementTable.h"
#include "ui/Capture.h"
#include "ui/driver/UiDriver.h"

namespace zn::app {
namespace {

// Outlook is installed and three browsers are listed. Only the version differs between calls, and
// the captures use 16 and 11.
backup::ElementContext Outlook(int version) {
  return {.outlookVersion = version, .outlookInstalled = true, .browsers = {u"Edge", u"Firefox", u"Chrome"}};
}

// Each entry of ElementTable gets the offer OfferFor computes for this context, shown on that
// element's check box.
void ShowOffers(TWizardDlg& wizard, const backup::ElementContext& context) {
  for (const backup::ElementDef& element : backup::ElementTable())
    wizard.ShowElementOffer(element.checkBox, backup::OfferFor(element, context, true));
}

// One wizard serves every picture. Data filled into a card stays for all later shots, and ok_
// gathers the result of every save.
class Capture {
 public:
  // The wizard has no parent and uses the given dpi. It is captioned and shown before the first
  // shot.
  Capture(std::u16string folder, int dpi) : folder_(std::move(folder)), wizard_(nullptr, dpi) {
    wizard_.SetCaption(u"Zentrova 11.20 : Daten sichern");
    wizard_.Show();
  }

  // The order matters because state carries over. The start card is shot with Outlook missing and
  // then set back to found. Offers for version 16 and then 11 are captured on the same three
  // cards, and 16 is restored before the rest. The automation look and the print button are
  // switched on only for their own shots.
  bool All() {
    Card(TWizardDlg::kCardStart, u"wizard-start");
    wizard_.CardStart.SetOutlookFound(false);
    Shot(u"wizard-start-no-outlook");
    wizard_.CardStart.SetOutlookFound(true);
    FillProfile();
    Card(TWizardDlg::kCardProfile, u"wizard-profile");
    FillDataFiles();
    Card(TWizardDlg::kCardDataFiles, u"wizard-datafiles");
    ShowOffers(wizard_, Outlook(16));
    Card(TWizardDlg::kCardElements, u"wizard-elements");
    Card(TWizardDlg::kCardOptions, u"wizard-options");
    Card(TWizardDlg::kCardOfficeBrowser, u"wizard-office-browser");
    // With the version-11 offers, the same three cards are saved again under names ending in
    // "-2003".
    ShowOffers(wizard_, Outlook(11));
    Card(TWizardDlg::kCardElements, u"wizard-elements-2003");
    Card(TWizardDlg::kCardOptions, u"wizard-options-2003");
    Card(TWizardDlg::kCardOfficeBrowser, u"wizard-office-browser-2003");
    // The version-16 offers are restored, so the cards after this do not show the version-11
    // offers.
    ShowOffers(wizard_, Outlook(16));
    FillOwnFiles();
    Card(TWizardDlg::kCardOwnFiles, u"wizard-ownfiles");
    FillSelectionEnd();
    Card(TWizardDlg::kCardAutomat, u"wizard-end");
    // The automation look and its panel apply to this one shot only. The look is turned off again
    // before the backup card.
    wizard_.SetAutomationLook(true);
    wizard_.CardAutomat.PnlAutomat.SetVisible(true);
    Shot(u"wizard-end-automation");
    wizard_.SetAutomationLook(false);
    FillBackup();
    Card(TWizardDlg::kCardBackup, u"wizard-backup");
    // Scrolls the overview far down for the "-end" picture of the same card.
    wizard_.CardBackup.Overview.Box.ScrollTo(10000);
    Shot(u"wizard-backup-end");
    FillReport();
    // The print button is visible only for the report card and is hidden again right after it.
    wizard_.btnPrint.SetVisible(true);
    Card(TWizardDlg::kCardReport, u"wizard-report");
    wizard_.btnPrint.SetVisible(false);
    wizard_.CardTask.edtaskName.SetText(u"Zentrova Sicherung Anna");
    wizard_.CardTask.dtpStartDate.SetValue({.year = 2024, .month = 6, .day = 17});
    wizard_.CardTask.dtpStartTime.SetValue({.year = 2024, .month = 6, .day = 17, .hour = 18, .minute = 30});
    Card(TWizardDlg::kCardTask, u"wizard-task");
    const char16_t* pages[] = {u"wizard-task-periodic", u"wizard-task-daily", u"wizard-task-weekly",
                               u"wizard-task-monthly"};
    // kind and pages[kind] go together. For example, kind 2 shows that period and saves
    // "wizard-task-weekly.png".
    for (int kind = 0; kind < 4; ++kind) {
      wizard_.CardTask.ShowPeriod(kind);
      Shot(pages[kind]);
    }
    return ok_;
  }

 private:
  // Switches the card panel to the card at index, then takes the picture.
  void Card(int index, const std::u16string& name) {
    wizard_.CardPanel.SetActiveCard(index);
    Shot(name);
  }

  // A new UiDriver pumps pending messages so the form is painted before it is saved. A failed save
  // clears ok_, but later shots still run.
  void Shot(const std::u16string& name) {
    ui::UiDriver(wizard_).Pump();
    ok_ &= ui::SaveFormPicture(wizard_, folder_ + u"\\" + name + u".png");
  }

  void FillProfile() {
    auto& card = wizard_.CardProfile;
    card.CBProfile.Add(u"Outlook (Standard)");
    card.CBProfile.Add(u"Büro");
    card.CBProfile.SetSelectedIndex(0);
    card.EditBackupDir.SetText(u"D:\\Sicherungen\\Zentrova\\");
    card.EditComment.SetText(u"Vor dem Umzug auf den neuen Rechner");
    card.editPW.SetText(u"Sommer2024!");
    card.editPWWdh.SetText(u"Sommer2024!");
    // The quality bar shows position 11 on a range from 0 to 14.
    card.QualityPBar.SetRange(0, 14);
    card.QualityPBar.SetPosition(11);
    card.QualityPBar.SetBarColor(ui::Rgb(240, 200, 0));
    card.chkRememberSelection.SetChecked(true);
  }

  void FillDataFiles() {
    auto& list = wizard_.CardDataFiles.ListBoxDatendatei;
    // The rows mix the default and notice colors, and the last row's flag is false, unlike the
    // other three.
    list.Add({u"Persönliche Ordner: Outlook.pst (1,20 GB)", ui::kDefaultColor, true});
    list.Add({u"Archiv 2019: archive.pst (1,62 GB)", ui::kNoticeColor, true});
    list.Add({u"anna@beispiel.de: anna@beispiel.de.ost (845,20 MB)", ui::kDefaultColor, true});
    list.Add({u"Projekte: Projekte.pst (96,00 MB)", ui::kDefaultColor, false});
  }

  void FillOwnFiles() {
    for (const char16_t* entry :
         {u"C:\\Users\\Anna\\Documents\\Rechnungen\\*.*", u"C:\\Users\\Anna\\Documents\\Steuer 2023.xlsx",
          u"C:\\Users\\Anna\\Documents\\Vereine\\Mitglieder & Beiträge.docx"})
      wizard_.CardOwnFiles.FileBox.Add({entry});
    wizard_.CardOwnFiles.ChkRemFiles.SetChecked(true);
    wizard_.CardOwnFiles.LblWait.SetVisible(true);
  }

  void FillSelectionEnd() {
    wizard_.CardAutomat.LblSelectionEnd.SetCaption(
        u"Die Sicherung des Outlook-Profils\r\n\r\nOutlook (Standard)\r\n\r\nwird durchgeführt und im Ordner "
        u"\r\n\r\nD:\\Sicherungen\\Zentrova\\\r\n\r\nabgelegt.");
  }

  // Lines of elements that were not chosen are hidden; the others show every picture once.
  void FillBackup() {
    auto& overview = wizard_.CardBackup.Overview;
    // These keys are passed to ShowLine with false.
    for (const char16_t* hidden : {u"Cats", u"SRS", u"RSS", u"OptJournal", u"OptNote", u"IconBars", u"IE",
                                   u"Opera", u"Vivaldi", u"Brave"})
      overview.ShowLine(hidden, false);
    const std::pair<const char16_t*, int> pictures[] = {
        {u"Pop3", 1},    {u"Filter", 1}, {u"Signaturen", 1}, {u"OutlookToday", 2}, {u"OutSymbol", 1},
        {u"Printer", 0}, {u"NICK", 1},   {u"QuickParts", 1}, {u"VBAotm", 2},       {u"Dicts", 9}};
    // Each key gets the picture number paired with it, for example 9 for Dicts.
    for (auto [key, picture] : pictures) overview.SetPicture(key, picture);
    overview.ScrollToTop();
    wizard_.CardBackup.LblStatus.SetCaption(u"Speichert Benutzerwörterbücher...");
    wizard_.CardBackup.lblPercent.SetCaption(u"42 %");
    wizard_.CardBackup.ProgressBackup.SetPosition(42);
    // A second batch of pictures covers the browser, own-files and data-file lines. The list is
    // scrolled back to the top after it, as after the first batch.
    for (auto [key, picture] :
         {std::pair{u"EdgeChrome", 1}, {u"Firefox", 2}, {u"Chrome", 0}, {u"OwnFiles", 9}, {u"DataFiles", 9}})
      overview.SetPicture(key, picture);
    overview.ScrollToTop();
  }

  void FillReport() {
    // The report card's memo gets fixed example lines, ending with the count of saved elements.
    wizard_.CardReport.Memo1.SetLines({
        u"Version  : Zentrova 11.20.205.1145",
        u"Datum    : 14.06.2024 18:30:12",
        u"Windows  : Windows 10 (64-Bit)",
        u"Outlook  : Microsoft Outlook 2016 (64-Bit)",
        u"Profil   : Outlook",
        u"Kommentar: Vor dem Umzug auf den neuen Rechner",
        u"--------------------------",
        u"TempDir  : C:\\Users\\Anna\\AppData\\Local\\Temp\\Zentrova\\",
        u"Backup   : D:\\Sicherungen\\Zentrova\\Outlook_2024-06-14_18-30-12.zentrova",
        u"--------------------------",
        u"Speichert Registry-Information der E-Mail-Konten.",
        u"Speichert Signaturen inkl. eingebundener Grafiken und vCards.",
        u"3 Elemente gesichert.",
    });
  }

  std::u16string folder_;
  // Declared after folder_ and built in the constructor's initializer list from dpi.
  TWizardDlg wizard_;
  // Starts true. Each Shot ANDs in its save result, and All returns it.
  bool ok_ = true;
};

}  // namespace
}  // namespace zn::app

int wmain(int argc, wchar_t** argv) {
  // Capture is a temporary, and All takes every picture in turn and returns their combined result.
  return zn::test::RunCapture(
      argc, argv, [](const std::u16string& folder, int dpi) { return zn::app::Capture(folder, dpi).All(); });
}
