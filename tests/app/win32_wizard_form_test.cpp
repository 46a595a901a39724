// The backup wizard's window under Wine, as the wizard's flow will bind to it: every control the
// flow names is there and of its kind, the element boxes carry the element table's captions, the
// start card offers the backup without Outlook, the overview's lines answer to status keys, the
// task card switches its pages, and no caption is cut off or covered on any card.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "LayoutChecks.h"
#include "app/backupwizard/TWizardDlg.h"
#include "backup/ArchiveMetadata.h"
#include "backup/ElementTable.h"
#include "ui/Image.h"
#include "ui/RadioButton.h"
#include "ui/Style.h"
#include "ui/driver/UiDriver.h"
#include "ui/portable/Mnemonic.h"

namespace zn::app {
namespace {

using Names = std::vector<std::u16string>;

// Installed, with seven browsers and a fixed Opera version; only the version number differs
// between the tests that call this.
backup::ElementContext Outlook(int version) {
  return {.outlookVersion = version,
          .outlookInstalled = true,
          .browsers = {u"IE", u"Edge", u"Firefox", u"Chrome", u"Opera", u"Vivaldi", u"Brave"},
          .operaVersion = 12};
}

// Applies the table's offer for the given context to each element's box, hiding or showing boxes
// and notes.
void ShowOffers(TWizardDlg& wizard, const backup::ElementContext& context) {
  for (const backup::ElementDef& element : backup::ElementTable())
    wizard.ShowElementOffer(element.checkBox, backup::OfferFor(element, context, true));
}

class WizardFormTest : public ::testing::Test {
 protected:
  // No owner window. Shown at once, so visibility and placement queries see real windows; 96 is
  // the default the layout tests replace with their parameter.
  explicit WizardFormTest(int dpi = 96) : wizard_(nullptr, dpi) { wizard_.Show(); }

  TWizardDlg wizard_;
  // Declared after wizard_, so it is constructed over the finished window.
  ui::UiDriver driver_{wizard_};
};

TEST_F(WizardFormTest, TheCardsComeInTheirOrderWithTheirTitles) {
  // Holds the card by reference, so its identity, not a copy, is compared with CardAt.
  struct CardRow {
    int index;
    ui::Card& card;
    std::u16string_view caption, titleName, title;
  };
  const CardRow cards[] = {
      {TWizardDlg::kCardStart, wizard_.CardStart, u"00 Art der Sicherung", u"LblTitleStart",
       u"Art der Sicherung"},
      {TWizardDlg::kCardProfile, wizard_.CardProfile, u"01 Profil wählen", u"LblTitleProfile",
       u"Auswahl der Daten (1/7)"},
      {TWizardDlg::kCardDataFiles, wizard_.CardDataFiles, u"02 Datendateien", u"LblTitleDataFiles",
       u"Auswahl der Datendateien (2/7)"},
      {TWizardDlg::kCardElements, wizard_.CardElements, u"03 Elemente", u"LblTitleElements",
       u"Auswahl der Einstellungen (3/7)"},
      {TWizardDlg::kCardOptions, wizard_.CardOptions, u"04 Optionen", u"LblTitleOptions",
       u"Auswahl der Optionen (4/7)"},
      {TWizardDlg::kCardOfficeBrowser, wizard_.CardOfficeBrowser, u"05 Office + Browser",
       u"LblTitleOfficeBrowser", u"Auswahl der Einstellungen (5/7)"},
      {TWizardDlg::kCardOwnFiles, wizard_.CardOwnFiles, u"06 Eigene Dateien", u"LblTitleOwnFiles",
       u"Sichern eigener Dateien (6/7)"},
      {TWizardDlg::kCardAutomat, wizard_.CardAutomat, u"07 Ende der Auswahl", u"LblTitleAutomat",
       u"Ende der Auswahl (7/7)"},
      {TWizardDlg::kCardBackup, wizard_.CardBackup, u"08 Backup", u"LblTitleBackup", u"Backup der Daten"},
      {TWizardDlg::kCardReport, wizard_.CardReport, u"09 Report", u"LblTitleReport", u"Report"},
      {TWizardDlg::kCardTask, wizard_.CardTask, u"10 Aufgabenplaner", u"LblTitleTask",
       u"Automatische Sicherung planen"},
  };
  // ASSERT, so CardAt is never asked for an index past the end.
  ASSERT_EQ(wizard_.CardPanel.CardCount(), 11);
  EXPECT_EQ(wizard_.CardPanel.ActiveCardIndex(), TWizardDlg::kCardStart);
  for (const CardRow& row : cards) {
    // The card at each index must be the named member object itself.
    EXPECT_EQ(&wizard_.CardPanel.CardAt(row.index), &row.card);
    EXPECT_EQ(row.card.Caption(), row.caption);
    // A title label is visible only on the active card, so each card is activated before its title
    // is checked.
    wizard_.CardPanel.SetActiveCard(row.index);
    EXPECT_TRUE(driver_.IsVisible(row.titleName)) << ui::UiDriver::Utf8(row.titleName);
    EXPECT_EQ(driver_.Caption(row.titleName), row.title);
  }
}

TEST_F(WizardFormTest, EveryControlTheFlowNamesIsThereAndOfItsKind) {
  // The std::type_identity tag carries T into the templated lambda, since a lambda's template
  // parameter cannot be given at the call. A missing control or one of another kind shows as an
  // exception from Get, and each name is reported separately.
  auto expectAll = [this]<class T>(std::type_identity<T>, const Names& names) {
    for (const auto& name : names) EXPECT_NO_THROW(driver_.Get<T>(name)) << ui::UiDriver::Utf8(name);
  };
  expectAll(
      std::type_identity<ui::Button>{},
      {u"BtnBack",          u"BtnNext",       u"BtnCancel",      u"btnHelp",         u"btnPrint",
       u"BtnChooseOutlook", u"BtnFullBackup", u"BtnBrowserOnly", u"BtnChangeDir",    u"btnAllElements",
       u"btnNoneElements",  u"btnAllOptions", u"btnNoneOptions", u"btnAllBCMOffice", u"btnNoneBCMOffice",
       u"BtnAddFiles",      u"BtnAddFolder",  u"BtnRemoveFile",  u"BtnSaveBatch",    u"btnSaveLink",
       u"btnCreateTask"});
  expectAll(std::type_identity<ui::CheckBox>{},
            {u"chkRememberSelection", u"chkAllPST", u"chkNoOstBackup", u"ChkRemFiles", u"chkShutDown",
             u"chkMontag", u"chkSonntag"});
  expectAll(std::type_identity<ui::Edit>{}, {u"EditBackupDir", u"EditComment", u"editPW", u"editPWWdh",
                                             u"edtaskName", u"edPeriode", u"edDailyDays", u"edWeeklyWeeks"});
  expectAll(std::type_identity<ui::ListBox>{}, {u"ListBoxDatendatei", u"FileBox", u"LVDays", u"LBMonths"});
  expectAll(std::type_identity<ui::ComboBox>{}, {u"CBProfile", u"CBSelectPeriod"});
  expectAll(std::type_identity<ui::Label>{}, {u"LblStatus", u"lblPercent", u"LblSelectionEnd"});
  expectAll(std::type_identity<ui::TabSheet>{}, {u"tabPeriode", u"tabTag", u"tabWoche", u"tabMonat"});
  expectAll(std::type_identity<ui::RadioButton>{},
            {u"rbMinuten", u"rbStunden", u"rbJedenTag", u"rbAlleTage", u"rbJedeWoche", u"rbAlleWochen"});
  expectAll(std::type_identity<ui::DateTimePicker>{}, {u"dtpStartDate", u"dtpStartTime"});
  // Controls of which only one exists are checked singly.
  EXPECT_NO_THROW(driver_.Get<ui::ProgressBar>(u"QualityPBar"));
  EXPECT_NO_THROW(driver_.Get<ui::ProgressBar>(u"ProgressBackup"));
  EXPECT_NO_THROW(driver_.Get<ui::Memo>(u"Memo1"));
  EXPECT_NO_THROW(driver_.Get<ui::Panel>(u"PnlAutomat"));
  EXPECT_NO_THROW(driver_.Get<ui::CardPanel>(u"CardPanel"));
}

TEST_F(WizardFormTest, ButtonsFieldsAndHintsStartAsTheWizardNeedsThem) {
  // Captions are compared raw, with their "&" accelerator marks.
  const std::pair<const char16_t*, const char16_t*> captions[] = {
      {u"BtnBack", u"< &Zurück"},
      {u"BtnNext", u"&Weiter >"},
      {u"BtnCancel", u"&Abbrechen"},
      {u"btnHelp", u"&Hilfe"},
      {u"btnPrint", u"&Drucken"},
      {u"BtnSaveBatch", u"Aufgabenplaner"},
      {u"btnSaveLink", u"&Verknüpfung"},
      {u"btnCreateTask", u"Anlegen"},
      {u"chkShutDown", u"&Nach erfolgreicher Sicherung den Rechner herunterfahren"},
      {u"chkAllPST", u"beim automatisierten Backup immer alle aktiven Datendateien sichern"},
  };
  for (auto [name, caption] : captions) EXPECT_EQ(driver_.Caption(name), caption) << ui::UiDriver::Utf8(name);
  // At the start neither Back nor Next is enabled. Enter goes to Next and Escape to Cancel.
  EXPECT_FALSE(driver_.IsEnabled(u"BtnBack"));
  EXPECT_FALSE(driver_.IsEnabled(u"BtnNext"));
  EXPECT_EQ(wizard_.DefaultButton(), &wizard_.BtnNext);
  EXPECT_EQ(wizard_.CancelButton(), &wizard_.BtnCancel);
  // Printing is offered only on the report card; ExpectCardsLaidOut mirrors this.
  EXPECT_FALSE(driver_.IsVisible(u"btnPrint"));
  EXPECT_EQ(driver_.Hint(u"btnPrint"), u"Sicherungsreport ausdrucken");
  EXPECT_EQ(driver_.Hint(u"CBProfile"), u"Gewähltes Outlookprofil");
  EXPECT_EQ(driver_.Hint(u"BtnChangeDir"), u"Ordner zum Ablegen der Backupdatei ändern");

  wizard_.CardPanel.SetActiveCard(TWizardDlg::kCardProfile);
  // Of 120 typed characters only 100 stay: the field is limited to that length.
  driver_.Type(u"EditComment", std::u16string(120, u'x'));
  EXPECT_EQ(driver_.Caption(u"EditComment").size(), 100u);
  EXPECT_TRUE(wizard_.CardProfile.editPW.IsPassword());
  EXPECT_TRUE(wizard_.CardProfile.editPWWdh.IsPassword());
  EXPECT_TRUE(wizard_.CardReport.Memo1.IsReadOnly());

  // These two boxes are hidden and unchecked until the flow shows them; the layout test makes
  // chkAllPST visible to check its room.
  wizard_.CardPanel.SetActiveCard(TWizardDlg::kCardDataFiles);
  EXPECT_FALSE(driver_.IsVisible(u"chkAllPST"));
  EXPECT_FALSE(driver_.IsVisible(u"chkNoOstBackup"));
  EXPECT_FALSE(driver_.IsChecked(u"chkNoOstBackup"));
  wizard_.CardPanel.SetActiveCard(TWizardDlg::kCardAutomat);
  EXPECT_FALSE(driver_.IsVisible(u"BtnSaveBatch"));
}

TEST_F(WizardFormTest, EachCardIsWorkedInItsOwnTabOrderWithAccelerators) {
  wizard_.CardPanel.SetActiveCard(TWizardDlg::kCardProfile);
  // Back and Next, disabled at the start, have no stop. Help and Cancel close each card's order.
  EXPECT_EQ(driver_.TabOrder(),
            (Names{u"CBProfile", u"EditBackupDir", u"BtnChangeDir", u"EditComment", u"editPW", u"editPWWdh",
                   u"chkRememberSelection", u"btnHelp", u"BtnCancel"}));
  driver_.PressKeys(u"Alt+B");  // "&Backup-Ordner:" leads to its field
  EXPECT_EQ(driver_.FocusedName(), u"EditBackupDir");
  driver_.PressKeys(u"Alt+I");
  EXPECT_EQ(driver_.FocusedName(), u"editPWWdh");

  wizard_.CardPanel.SetActiveCard(TWizardDlg::kCardOwnFiles);
  EXPECT_EQ(driver_.TabOrder(), (Names{u"FileBox", u"BtnAddFiles", u"BtnAddFolder", u"BtnRemoveFile",
                                       u"ChkRemFiles", u"btnHelp", u"BtnCancel"}));

  int added = 0;
  // The handler is replaced so the accelerator's effect can be counted: on a button, Alt+letter
  // clicks it instead of just focusing it.
  wizard_.CardOwnFiles.BtnAddFolder.onClick = [&added] { ++added; };
  driver_.PressKeys(u"Alt+O");
  EXPECT_EQ(added, 1);

  wizard_.CardPanel.SetActiveCard(TWizardDlg::kCardOfficeBrowser);
  Names order = driver_.TabOrder();
  // Down the Office group, then the browser group, then the buttons.
  auto at = [&order](std::u16string_view name) {
    // A missing name yields order.size(), which sorts last.
    return std::find(order.begin(), order.end(), name) - order.begin();
  };
  // The Office boxes come before the browser boxes, which come before the group's buttons.
  EXPECT_LT(at(u"CBSave41"), at(u"CBSave6"));
  EXPECT_LT(at(u"CBSave40"), at(u"btnAllBCMOffice"));
  EXPECT_EQ(order.front(), u"CBSave19");
}

TEST_F(WizardFormTest, ElementBoxesCarryTheTableCaptionsOnTheirCards) {
  for (const backup::ElementDef& element : backup::ElementTable()) {
    const std::string name = ui::UiDriver::Utf8(element.checkBox);
    // The box found by name must be the very object ElementBox returns, placed on the card the
    // table gives. Any card other than Elements or Options means the Office and browser card.
    ui::CheckBox& box = wizard_.ElementBox(element.checkBox);
    EXPECT_EQ(&driver_.Get<ui::CheckBox>(element.checkBox), &box) << name;
    EXPECT_EQ(box.Caption(), element.caption) << name;
    EXPECT_TRUE(box.Checked()) << name;
    const ui::Card& card = element.card == backup::ElementCard::Elements  ? wizard_.CardElements
                           : element.card == backup::ElementCard::Options ? wizard_.CardOptions
                                                                          : wizard_.CardOfficeBrowser;
    EXPECT_EQ(box.Parent(), &card) << name;
    ui::Label* note = wizard_.ElementNote(element.checkBox);
    // A note label exists exactly when the table gives note text; it starts hidden, like the box
    // it replaces.
    ASSERT_EQ(note != nullptr, !element.note.empty()) << name;
    if (note) {
      EXPECT_EQ(note->Caption(), element.note) << name;
      EXPECT_FALSE(note->Visible()) << name;
    }
  }
  // An unknown element name throws std::out_of_range.
  EXPECT_THROW(wizard_.ElementBox(u"CBSave99"), std::out_of_range);
  // The passwords belong to the accounts: indented below them.
  EXPECT_GT(wizard_.ElementBox(u"CBSave9PW").Bounds().left, wizard_.ElementBox(u"CBSave9").Bounds().left);
}

TEST_F(WizardFormTest, AHiddenBoxGivesItsPlaceToItsNoteOrToTheNextBox) {
  wizard_.CardPanel.SetActiveCard(TWizardDlg::kCardElements);
  // Positions are taken before the offers are applied, so the moves can be compared.
  const ui::Rect cats = driver_.PlacedRect(u"CBSave7");
  const ui::Rect printer = driver_.PlacedRect(u"CBSave8");
  // With version 16 the categories box gives way to its note, which sits Scale(1) below the box's
  // old top; the printer box keeps its place.
  ShowOffers(wizard_, Outlook(16));
  EXPECT_FALSE(driver_.IsVisible(u"CBSave7"));
  EXPECT_TRUE(driver_.IsVisible(u"CBSave7Note"));
  EXPECT_EQ(driver_.Caption(u"CBSave7Note"),
            u"Kontakt-Kategorien werden ab Outlook 2007 mit Datendatei gesichert");
  EXPECT_EQ(driver_.PlacedRect(u"CBSave7Note").top, cats.top + wizard_.Scale(1));
  EXPECT_EQ(driver_.PlacedRect(u"CBSave8"), printer);

  wizard_.CardPanel.SetActiveCard(TWizardDlg::kCardOfficeBrowser);
  // With version 13 the toolbar boxes vanish without a note, and the later boxes move up.
  const ui::Rect oneNote = driver_.PlacedRect(u"CBSave34");
  ShowOffers(wizard_, Outlook(13));  // neither toolbar box, and no note for them
  EXPECT_FALSE(driver_.IsVisible(u"CBSave31Note"));
  EXPECT_LT(driver_.PlacedRect(u"CBSave34").top, oneNote.top);
  // Captions keep their "&" here, in contrast to the overview labels.
  EXPECT_EQ(driver_.Caption(u"CBSave35"), u"Microsoft &Edge (Chromium) Favoriten, Top-Sites, Verlauf");
}

// The brightness of the band pictogram's most opaque pixel: white on dark bands, black on light
// ones.
int PictogramBrightness(const ui::Bitmap& picture) {
  // The alpha sits in the top 8 bits, and strict ">" keeps the first pixel of highest alpha. Red
  // serves as brightness because the pictogram is white or black. For example, 0xFFFFFFFF gives
  // red 255, which is above 200; if every pixel has alpha 0, pixel 0 is used.
  uint32_t most = 0;
  for (uint32_t pixel : picture.pixels)
    if ((pixel >> 24) > (most >> 24)) most = pixel;
  return ui::ColorOfPixel(most).red();
}

TEST_F(WizardFormTest, TheBandPictureFollowsTheStyleAndTheAutomation) {
  // The default style has a dark band and a white pictogram, Scale(32) wide.
  const ui::Bitmap backup = wizard_.ImgHeader.Picture();
  EXPECT_EQ(backup.width, wizard_.Scale(32));
  EXPECT_GT(PictogramBrightness(backup), 200);
  wizard_.SetAutomationLook(true);
  EXPECT_NE(wizard_.ImgHeader.Picture().pixels, backup.pixels);
  // The style applies to the whole application, so it is set back before the test ends. Restoring
  // both style and look must return the exact pixels.
  ui::SetApplicationStyle(u"Windows10");  // a light grey band
  EXPECT_LT(PictogramBrightness(wizard_.ImgHeader.Picture()), 60);
  ui::SetApplicationStyle(u"Windows");
  wizard_.SetAutomationLook(false);
  EXPECT_EQ(wizard_.ImgHeader.Picture().pixels, backup.pixels);
}

TEST_F(WizardFormTest, TheStartCardOffersTheBackupWithoutOutlook) {
  // These four controls show only while the mail program is found; BtnBrowserOnly takes their
  // place otherwise.
  const Names outlook{u"BtnChooseOutlook", u"LblChooseOutlook", u"BtnFullBackup", u"LblFullBackup"};
  for (const auto& name : outlook) EXPECT_TRUE(driver_.IsVisible(name));
  EXPECT_FALSE(driver_.IsVisible(u"BtnBrowserOnly"));
  EXPECT_EQ(driver_.Caption(u"BtnChooseOutlook"), u"&Outlook-Daten auswählen und sichern");
  EXPECT_EQ(driver_.Caption(u"BtnFullBackup"), u"1-Klick Outlook-&Vollbackup");

  wizard_.CardStart.SetOutlookFound(false);
  for (const auto& name : outlook) EXPECT_FALSE(driver_.IsVisible(name));
  EXPECT_TRUE(driver_.IsVisible(u"BtnBrowserOnly"));
  EXPECT_EQ(driver_.Caption(u"BtnBrowserOnly"), u"&Browser-Daten und Eigene Dateien sichern");
  EXPECT_EQ(driver_.Caption(u"LblBrowserOnly"),
            u"Keine Outlook Installation gefunden. Es können daher nur die Browser Daten und Eigene Dateien "
            u"gesichert werden.");
  int clicked = 0;
  wizard_.CardStart.BtnBrowserOnly.onClick = [&clicked] { ++clicked; };
  // Alt+B clicks the browser-only button, as its "&B" caption gives.
  driver_.PressKeys(u"Alt+B");
  EXPECT_EQ(clicked, 1);

  wizard_.CardStart.SetOutlookFound(true);
  for (const auto& name : outlook) EXPECT_TRUE(driver_.IsVisible(name));
  EXPECT_FALSE(driver_.IsVisible(u"LblBrowserOnly"));
}

TEST_F(WizardFormTest, EveryStatusKeyOfTheRunReachesItsOverviewLine) {
  auto& overview = wizard_.CardBackup.Overview;
  wizard_.CardPanel.SetActiveCard(TWizardDlg::kCardBackup);
  Names keys(backup::kStatusKeys.begin(), backup::kStatusKeys.end());
  // Four lines have keys not taken from kStatusKeys.
  for (std::u16string key : {u"Edge", u"IE", u"OwnFiles", u"DataFiles"}) keys.push_back(key);
  for (const auto& key : keys) {
    const std::string name = ui::UiDriver::Utf8(key);
    ASSERT_NE(overview.Find(key), nullptr) << name;
    // Statuses 0, 1, 2 and 9 each set a picture, tagged with the status. Any other value, for
    // example 5, clears the picture and sets the tag to -1.
    for (int status : {0, 1, 2, 9}) {
      overview.SetPicture(key, status);
      EXPECT_EQ(overview.Find(key)->picture.Tag(), status) << name;
      EXPECT_FALSE(overview.Find(key)->picture.Picture().empty()) << name;
    }
    overview.SetPicture(key, 5);
    EXPECT_EQ(overview.Find(key)->picture.Tag(), -1) << name;
    EXPECT_TRUE(overview.Find(key)->picture.Picture().empty()) << name;
  }
  // "EdgeChrome" resolves to the same line as "Edge"; unknown keys give nullptr.
  EXPECT_EQ(overview.Find(u"EdgeChrome"), overview.Find(u"Edge"));
  EXPECT_EQ(overview.Find(u"Unbekannt"), nullptr);
  // Every element with a status key has its line, and the line knows its box.
  for (const backup::ElementDef& element : backup::ElementTable()) {
    if (element.statusKey.empty()) continue;
    ASSERT_NE(overview.Find(element.statusKey), nullptr) << ui::UiDriver::Utf8(element.checkBox);
    EXPECT_EQ(overview.Find(element.statusKey)->definition.checkBox, element.checkBox);
  }
  EXPECT_EQ(driver_.Caption(u"LblOvPop3"), u"E-Mail-Konten");
  overview.SetCaption(u"EdgeChrome", u"Microsoft &Edge (Chromium) Favoriten, Top-Sites, Verlauf");
  // The label drops the "&" it was given.
  EXPECT_EQ(driver_.Caption(u"LblOvEdge"), u"Microsoft Edge (Chromium) Favoriten, Top-Sites, Verlauf");
  EXPECT_EQ(driver_.Caption(u"LblOvSignaturen"), u"Signaturen inkl. eingebundener Grafiken und vCards");
}

TEST_F(WizardFormTest, TheOverviewShowsOnlyChosenLinesAndScrollsToTheWorkingOne) {
  auto& overview = wizard_.CardBackup.Overview;
  wizard_.CardPanel.SetActiveCard(TWizardDlg::kCardBackup);
  // Group labels are visible while at least one of their lines shows.
  EXPECT_TRUE(driver_.IsVisible(u"LblGroupOwnFiles"));
  const int templatesTop = driver_.PlacedRect(u"LblOvTemplates").top;
  overview.ShowLine(u"OwnFiles", false);
  EXPECT_FALSE(driver_.IsVisible(u"LblOvOwnFiles"));
  EXPECT_FALSE(driver_.IsVisible(u"ImgOvOwnFiles"));
  EXPECT_FALSE(driver_.IsVisible(u"LblGroupOwnFiles"));  // its only line is hidden
  overview.ShowLine(u"Dicts", false);
  // Together the two hides move the templates line up by one Scale(20) step.
  EXPECT_EQ(driver_.PlacedRect(u"LblOvTemplates").top, templatesTop - wizard_.Scale(20));

  // Starts from the top, so that marking a line as working must scroll to bring it into view.
  overview.ScrollToTop();
  overview.SetPicture(u"DataFiles", wizard::OverviewBox::kWorking);
  EXPECT_GT(overview.Box.ScrollPosition(), 0);
  const ui::Rect box = driver_.PlacedRect(u"sbOverview");
  const ui::Rect line = driver_.PlacedRect(u"LblOvDataFiles");
  EXPECT_GE(line.top, box.top);
  EXPECT_LE(line.top + line.height, box.top + box.height);
}

TEST_F(WizardFormTest, TheScheduleKindShowsItsPage) {
  wizard_.CardPanel.SetActiveCard(TWizardDlg::kCardTask);
  EXPECT_EQ(driver_.Items(u"CBSelectPeriod"),
            (Names{u"periodisch", u"täglich", u"wöchentlich", u"monatlich"}));
  // Daily is preselected, so the daily field is shown first.
  EXPECT_EQ(driver_.SelectedText(u"CBSelectPeriod"), u"täglich");
  EXPECT_TRUE(driver_.IsVisible(u"edDailyDays"));
  driver_.Select(u"CBSelectPeriod", u"wöchentlich");
  EXPECT_TRUE(driver_.IsVisible(u"chkMittwoch"));
  EXPECT_FALSE(driver_.IsVisible(u"edDailyDays"));
  driver_.Select(u"CBSelectPeriod", u"monatlich");
  EXPECT_TRUE(driver_.IsVisible(u"LVDays"));
  Names days = driver_.Items(u"LVDays");
  // 31 day numbers at indexes 0 to 30, then "Letzter" at index 31.
  ASSERT_EQ(days.size(), 32u);
  EXPECT_EQ(days.front(), u"1");
  EXPECT_EQ(days[30], u"31");
  EXPECT_EQ(days.back(), u"Letzter");
  EXPECT_EQ(driver_.Items(u"LBMonths").size(), 12u);
  EXPECT_EQ(driver_.Items(u"LBMonths")[2], u"März");
  driver_.Select(u"CBSelectPeriod", u"periodisch");
  EXPECT_TRUE(driver_.IsVisible(u"edPeriode"));
  // Minutes is preset, and the radio buttons exclude each other.
  EXPECT_TRUE(driver_.IsChecked(u"rbMinuten"));
  driver_.Click(u"rbStunden");
  EXPECT_FALSE(driver_.IsChecked(u"rbMinuten"));
}

// --- Layout: on every card each caption fits its control, with room for the wider letters of
// Windows' own dialog font, and no two controls cover each other.

// Element boxes and their notes are laid out by the height their captions need in the font in use.
bool ArrangedByItsCaption(const ui::Control& control) {
  // A note is judged with its box by stripping the "Note" suffix. The element table's controls are
  // laid out by caption height, so the fit check treats them by that rule.
  std::u16string_view name = control.Name();
  if (name.ends_with(u"Note")) name.remove_suffix(4);
  return backup::FindElement(name) != nullptr;
}

// Alt and a letter reaches one control: no two shown controls of our own captions share it (the
// element table's captions are given).
void ExpectOwnAcceleratorsUnique(TWizardDlg& wizard) {
  // Maps each accelerator letter to the first control that used it; a failed emplace reports both
  // controls.
  std::map<char16_t, std::u16string> taken;
  for (ui::Component* component : wizard.Components()) {
    auto* control = dynamic_cast<ui::Control*>(component);
    if (!control || !control->Showing() || ArrangedByItsCaption(*control)) continue;
    // Edits and containers have no caption accelerators to check.
    if (dynamic_cast<ui::Edit*>(control) || dynamic_cast<ui::Container*>(control)) continue;
    // A label styled SS_NOPREFIX shows "&" literally and has no accelerator.
    const bool plainText =
        dynamic_cast<ui::Label*>(control) && (GetWindowLongW(control->Handle(), GWL_STYLE) & SS_NOPREFIX);
    if (plainText) continue;
    // A letter of 0 means the caption has no accelerator.
    const char16_t letter = ui::MnemonicOf(control->Caption());
    if (!letter) continue;
    auto [at, added] = taken.emplace(letter, control->Name());
    EXPECT_TRUE(added) << ui::UiDriver::Utf8(at->second) << " / " << ui::UiDriver::Utf8(control->Name());
  }
}

void ExpectCardsLaidOut(TWizardDlg& wizard, ui::UiDriver& driver) {
  for (int index = 0; index < wizard.CardPanel.CardCount(); ++index) {
    SCOPED_TRACE(index);
    wizard.CardPanel.SetActiveCard(index);
    // Set for every card, so Print shows only with the report.
    wizard.btnPrint.SetVisible(index == TWizardDlg::kCardReport);  // "Drucken" shows with the report
    const ui::Card& card = wizard.CardPanel.CardAt(index);
    // Runs for each active card, because hidden cards take no room.
    test::ExpectNoOverlap(driver, wizard);  // the band, the shown card and the buttons
    test::ExpectInside(driver, card);
    ExpectOwnAcceleratorsUnique(wizard);
  }
  // Every control's caption is checked once after the loop, whichever card it belongs to.
  for (ui::Component* component : wizard.Components())
    if (auto* control = dynamic_cast<ui::Control*>(component))
      test::ExpectCaptionFits(*control, ArrangedByItsCaption);
}

// Runs each layout test at the DPI given as the parameter; GetParam is handed to the base
// constructor.
class WizardLayoutTest : public WizardFormTest, public ::testing::WithParamInterface<int> {
 protected:
  WizardLayoutTest() : WizardFormTest(GetParam()) {}
};

TEST_P(WizardLayoutTest, EveryCaptionFitsAndNothingCoversAnything) {
  // Controls hidden at the start are made visible so their room is checked as well.
  wizard_.CardPanel.SetActiveCard(TWizardDlg::kCardAutomat);
  wizard_.CardAutomat.PnlAutomat.SetVisible(true);
  wizard_.CardOwnFiles.LblWait.SetVisible(true);
  wizard_.CardDataFiles.chkAllPST.SetVisible(true);
  // Each version offers a different set of boxes and notes.
  for (int version : {16, 11, 12}) {
    SCOPED_TRACE(version);
    ShowOffers(wizard_, Outlook(version));
    ExpectCardsLaidOut(wizard_, driver_);
  }
  // The start card is checked without the mail program, then through the task kinds other than the
  // preselected daily one.
  wizard_.CardStart.SetOutlookFound(false);
  for (int kind : {wizard::WizardTaskCard::kPeriodic, wizard::WizardTaskCard::kWeekly,
                   wizard::WizardTaskCard::kMonthly}) {
    wizard_.CardTask.ShowPeriod(kind);
    ExpectCardsLaidOut(wizard_, driver_);
  }
}

// Windows' own dialog font is wider than Wine's: with larger letters the element cards wrap more
// captions onto a second line, and still fit.
TEST_P(WizardLayoutTest, ElementCardsMakeRoomForLargerLetters) {
  for (wizard::WizardElementCard* card :
       {&wizard_.CardElements, &wizard_.CardOptions, &wizard_.CardOfficeBrowser}) {
    for (auto& row : card->Rows) {
      // Notes are set italic like their own font, and both get the larger 9-point letters.
      row.box.SetFont({.points = 9});
      if (row.note) row.note->SetFont({.italic = true, .points = 9});
    }
  }
  for (int version : {16, 11}) {
    SCOPED_TRACE(version);
    ShowOffers(wizard_, Outlook(version));
    ExpectCardsLaidOut(wizard_, driver_);
  }
}

// 144 DPI scales every placement by one and a half.
INSTANTIATE_TEST_SUITE_P(Dpi, WizardLayoutTest, ::testing::Values(96, 144));

}  // namespace
}  // namespace zn::app
