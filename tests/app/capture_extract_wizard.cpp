// extract_wizard_capture.exe DIR [DPI]: PNG pictures of both cards of the extract wizard, filled
// with example data as an extraction would show them, for review and for the documentation.

#include <windows.h>

#include <string>

#include "CaptureProgram.h"
#include "app/extractwizard/ExtractWizardCard.h"
#include "app/extractwizard/ExtractWizardMessages.h"
#include "app/extractwizard/TWizard3Dlg.h"
#include "ui/Capture.h"
#include "ui/driver/UiDriver.h"

namespace zn::app {
namespace {

using namespace extractwizard;

// Builds one extract wizard with no owner at the requested DPI and fills it in stages. Each stage
// keeps the state of the stages before it, so the order of calls in All matters. ok_ collects the
// result of every save, so a failed picture does not stop the later ones.
class Capture {
 public:
  Capture(std::u16string folder, int dpi) : folder_(std::move(folder)), wizard_(nullptr, dpi) {
    wizard_.SetCaption(u"Zentrova 11.20 : Datendateien extrahieren");
    wizard_.LblInstalledVersionValue.SetCaption(u"Outlook ab 2016");
    wizard_.Show();
  }

  // The first picture shows the selection card with Back disabled. The second switches the header
  // and the active card to the extract card by hand, hides Next and enables Back. The third
  // changes only status, progress and buttons on that already filled card.
  bool All() {
    FillSelect();
    wizard_.btnBack.SetEnabled(false);
    wizard_.CardSelect.LBBackups.SetFocus();
    Shot(u"extract-backup");
    FillDataFiles();
    wizard_.btnBack.SetEnabled(true);
    wizard_.btnNext.SetVisible(false);
    wizard_.LblHeader.SetCaption(CardTitle(ExtractWizardCard::CardExtract));
    wizard_.CardPanel.SetActiveCard(static_cast<int>(ExtractWizardCard::CardExtract));
    wizard_.CardExtract.LBDataFiles.SetFocus();
    Shot(u"extract-datafiles");
    ShowRunning();
    Shot(u"extract-running");
    return ok_;
  }

 private:
  // Pumping first lets pending layout and painting finish before the form is saved. The path is
  // folder, backslash, name and ".png", so "C:\out" and "extract-backup" give
  // "C:\out\extract-backup.png". Once a save fails, &= keeps ok_ false.
  void Shot(const std::u16string& name) {
    ui::UiDriver(wizard_).Pump();
    ok_ &= ui::SaveFormPicture(wizard_, folder_ + u"\\" + name + u".png");
  }

  void FillSelect() {
    auto& card = wizard_.CardSelect;
    wizard_.LblHeader.SetCaption(CardTitle(ExtractWizardCard::CardSelect));
    card.EditBackupDir.SetText(u"D:\\Sicherungen\\");
    for (const char16_t* name :
         {u"Büro_2024-05-31_18-00-03", u"Büro_2024-06-07_18-00-05", u"Büro_2024-06-14_18-30-12"})
      card.LBBackups.Add({.text = name});
    // Index 2 selects the third backup, the one dated 14.06, and the labels below describe that
    // backup.
    card.LBBackups.SetSelectedIndex(2);
    card.LblCreatedValue.SetCaption(u"14.06.2024 18:31:40");
    card.LblSizeValue.SetCaption(u"1,42 GB");
    card.LblVersionValue.SetCaption(u"Outlook ab 2016");
    card.LblCommentValue.SetCaption(u"Wöchentliche Sicherung vor dem Umzug");
    for (const char16_t* name : {u"Büro (Standard)", u"Privat"}) card.LBProfiles.Add({.text = name});
    card.LBProfiles.SetSelectedIndex(0);
  }

  void FillDataFiles() {
    auto& card = wizard_.CardExtract;
    for (const char16_t* row : {u"Büro.pst (1,21 GB)", u"Archiv 2023.pst (184 MB)", u"Kalender.pst (26 MB)"})
      card.LBDataFiles.Add({.text = row, .checked = true});
    card.LBDataFiles.SetItemChecked(2, false);
    card.EditTarget.SetText(u"C:\\Users\\Anna\\Desktop\\");
    card.BtnExtract.SetCaption(messages::kExtractAndAttach);
  }

  // Progress 87 goes with the "87,4%" label. Extract and Back are disabled and Close reads Stop,
  // as during a running extraction.
  void ShowRunning() {
    auto& card = wizard_.CardExtract;
    card.LblStatus.SetCaption(u"Status: Archiv 2023.pst (184 MB)");
    card.lblPercent.SetCaption(u"87,4%");
    card.ProgressExtract.SetPosition(87);
    card.BtnExtract.SetEnabled(false);
    wizard_.btnBack.SetEnabled(false);
    wizard_.btnClose.SetCaption(messages::kStop);
  }

  std::u16string folder_;
  TWizard3Dlg wizard_;
  // Starts true and only ever turns false.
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
