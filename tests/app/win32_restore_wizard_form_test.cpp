// The restore wizard's window under Wine, as the wizard's flow will bind to it: the ten cards with
// their titles, every control the flow names, the element boxes with the table's captions on their
// cards, the overview lines of the restored elements, the tab order and accelerators of the
// cards, and no caption cut off or covered on any card at 96 and 144 DPI.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "LayoutChecks.h"
#include "app/restorewizard/RestoreElementLines.h"
#include "app/restorewizard/TWizard2Dlg.h"
#include "ui/ListBox.h"
#include "ui/Memo.h"
#include "ui/ProgressBar.h"
#include "ui/driver/UiDriver.h"

namespace zn::app {
namespace {

using namespace restorewizard;
using Names = std::vector<std::u16string>;

// One of the two texts LblProfileWarning can carry; the layout test puts it on the label only
// after a full pass with kNoProfile, so the cards are checked with each text in turn.
constexpr std::u16string_view kProfileWarning =
    u"Beachten Sie bitte, dass bereits bestehende Daten des Profils \"Outlook (Standard)\" durch das "
    u"Einspielen "
    u"des Backups überschrieben werden! \r\rACHTUNG: Es findet keine Zusammenführung gesicherter und "
    u"bestehender Daten statt!\r\rNähere Informationen finden Sie in der FAQ der Programm-Hilfe.";
// Put on LblProfileWarning by ShowEverything, so the first layout pass on every card is made with
// this text.
constexpr std::u16string_view kNoProfile =
    u"Es konnte kein Profil ermittelt werden!\r\rStarten Sie daher Outlook mindestens einmal, um ein "
    u"Standardprofil anlegen zu lassen. Die von Outlook gewünschten Einstellungen brechen Sie ab und "
    u"schließen "
    u"Outlook wieder. Danach können Sie versuchen, das Backup erneut einzuspielen.";
// The "\r" breaks and the indented backup and profile names make this a caption of several lines.
// The summary label has to grow in height for it.
constexpr std::u16string_view kSummary =
    u"Das Backup \r   Outlook_2024-06-14_18-30-12\rwird in das Profil \r   Outlook (Standard)\reingespielt, "
    u"wobei bereits bestehende Daten überschrieben werden.";

// The wizard is built with no owner at the given DPI and shown at once, so every test starts with
// a visible window on the start card.
class RestoreWizardFormTest : public ::testing::Test {
 protected:
  // Defaults to 96 for the form tests; RestoreWizardLayoutTest passes its parameter instead.
  explicit RestoreWizardFormTest(int dpi = 96) : wizard_(nullptr, dpi) { wizard_.Show(); }

  // Cards are addressed by the enum and turned into the panel's position by CardIndex, so tests
  // never hard-code positions.
  void Activate(RestoreWizardCard card) { wizard_.CardPanel.SetActiveCard(CardIndex(card)); }

  TWizard2Dlg wizard_;
  // Members are built in declaration order, so the driver binds to a wizard that is already
  // constructed and shown; declaring it above wizard_ would bind it to an unbuilt object.
  ui::UiDriver driver_{wizard_};
};

// For each card, checks that the panel's slot is the wizard's own card member, that the card's
// caption starts with its position, and that its title label shows the expected text once the card
// is active.
TEST_F(RestoreWizardFormTest, TheCardsComeInTheirOrderWithTheirTitles) {
  // Holds a reference to the wizard's card member, so the check can compare identity and not only
  // captions.
  struct CardRow {
    RestoreWizardCard index;
    ui::Card& card;
    std::u16string_view caption, titleName, title;
  };
  using enum RestoreWizardCard;
  const CardRow cards[] = {
      {CardStart, wizard_.CardStart, u"0 Art der Wiederherstellung", u"LblTitleStart",
       u"Art der Wiederherstellung"},
      {CardSelectBackup, wizard_.CardSelectBackup, u"1 Auswahl des Backups", u"LblTitleSelectBackup",
       u"Auswahl des Backups (1/7)"},
      {CardProfile, wizard_.CardProfile, u"2 Auswahl des Profils", u"LblTitleProfile",
       u"Auswahl des Profils (2/7)"},
      {CardElemente, wizard_.CardElemente, u"3 Auswahl der Daten", u"LblTitleElemente",
       u"Auswahl der Daten (3/7)"},
      {CardOptionen, wizard_.CardOptionen, u"4 Auswahl der Optionen", u"LblTitleOptionen",
       u"Auswahl der Optionen (4/7)"},
      {CardOfficeBrowser, wizard_.CardOfficeBrowser, u"5 Zusätzliche Daten", u"LblTitleOfficeBrowser",
       u"Zusätzliche Daten (5/7)"},
      {CardDateien, wizard_.CardDateien, u"6 Eigene Dateien", u"LblTitleDateien",
       u"Einspielen eigener Dateien (6/7)"},
      {CardEndAuswahl, wizard_.CardEndAuswahl, u"7 Ende der Auswahl", u"LblTitleEndAuswahl",
       u"Ende der Auswahl (7/7)"},
      {CardRestore, wizard_.CardRestore, u"8 Wiederherstellung", u"LblTitleRestore",
       u"Wiederherstellen der Daten"},
      {CardReport, wizard_.CardReport, u"9 Report", u"LblTitleReport", u"Report"},
  };
  // An assert rather than an expect, so the loop never asks the panel for a slot it does not have.
  ASSERT_EQ(wizard_.CardPanel.CardCount(), kRestoreCardCount);
  // Checked before any Activate: a freshly shown wizard is on the start card.
  EXPECT_EQ(wizard_.CardPanel.ActiveCardIndex(), CardIndex(CardStart));
  for (const CardRow& row : cards) {
    // Compares addresses, so a slot holding a different card with the same caption still fails.
    EXPECT_EQ(&wizard_.CardPanel.CardAt(CardIndex(row.index)), &row.card);
    EXPECT_EQ(row.card.Caption(), row.caption);
    // The title label lies on its card and shows only while that card is active, so the card is
    // activated before its visibility and caption are read.
    Activate(row.index);
    EXPECT_TRUE(driver_.IsVisible(row.titleName)) << ui::UiDriver::Utf8(row.titleName);
    EXPECT_EQ(driver_.Caption(row.titleName), row.title);
  }
}

// Looks up every control by the name and type the flow uses, and checks the captions and hints
// that are fixed in the form.
TEST_F(RestoreWizardFormTest, EveryControlTheFlowNamesIsThereWithItsCaption) {
  const std::pair<const char16_t*, const char16_t*> buttons[] = {
      {u"btnBack", u"< &Zurück"},
      {u"btnNext", u"&Weiter > "},
      {u"btnCancel", u"&Abbrechen"},
      {u"btnHelp", u"&Hilfe"},
      {u"BtnProfileImage", u"Outlook-&Profil 1:1 wiederherstellen"},
      {u"BtnSelective", u"&Outlook-Daten auswählen und wiederherstellen"},
      {u"BtnWithoutOutlook", u"Daten ohne Outlook wiederherstellen"},
      {u"BtnChangeDir", u"Ändern"},
      {u"btnAllDataFiles", u"A&lles"},
      {u"btnNoneDataFiles", u"Ke&ine"},
      {u"btnAllOptions", u"A&lles"},
      {u"btnNoneOptions", u"Ke&ine"},
      {u"btnAllOfficeBrowser", u"A&lles"},
      {u"btnNoneOfficeBrowser", u"Ke&ine"},
      {u"btnRemoveFile", u"&Entfernen"},
  };
  // Copies the two pointers of each pair; the name is also turned into UTF-8 so a failure says
  // which control it was.
  for (auto [name, caption] : buttons) {
    // Passes only if the driver finds a control of this name and of the button type.
    EXPECT_NO_THROW(driver_.Get<ui::Button>(name)) << ui::UiDriver::Utf8(name);
    EXPECT_EQ(driver_.Caption(name), caption) << ui::UiDriver::Utf8(name);
  }
  const std::pair<const char16_t*, const char16_t*> labels[] = {
      {u"LblCreated", u"Erstellt am:"},
      {u"LblSize", u"Größe:"},
      {u"LblVersion", u"Outlook Version:"},
      {u"LblComment", u"Kommentar:"},
      {u"LblProfile", u"Wiederherzustellendes Profil:"},
      {u"LblTestVersion", u"Sind die Outlook-Versionen kompatibel?"},
      {u"LblTestComplete", u"Sind alle Einstellungen, Daten und Laufwerke vorhanden?"},
      {u"LblOwnFilesInfo",
       u"Die gelisteten Dateien werden in den DOKUMENTE Ordner des derzeit angemeldeten Windowsbenutzers "
       u"eingespielt."},
      {u"LblReportInfo", u"In diesem Report wird Ihnen gezeigt, welche Daten eingespielt worden sind."},
      {u"LblInstalledVersion", u"Installierte Version:"},
  };
  for (auto [name, caption] : labels) {
    EXPECT_NO_THROW(driver_.Get<ui::Label>(name)) << ui::UiDriver::Utf8(name);
    EXPECT_EQ(driver_.Caption(name), caption) << ui::UiDriver::Utf8(name);
  }
  // The lists are checked only for presence and type; no caption is compared.
  for (const char16_t* name : {u"LBBackups", u"LBProfiles", u"LBDataFiles", u"LBOwnFiles"})
    EXPECT_NO_THROW(driver_.Get<ui::ListBox>(name)) << ui::UiDriver::Utf8(name);
  // Labels whose captions are not compared here; they are checked only for presence and type.
  for (const char16_t* name : {u"LblInformation", u"LblCreatedValue", u"LblSizeValue", u"LblVersionValue",
                               u"LblCommentValue", u"LblProfileValue", u"LblProfileWarning", u"LblSummary",
                               u"LblStatus", u"lblPercent", u"LblInstalledVersionValue"})
    EXPECT_NO_THROW(driver_.Get<ui::Label>(name)) << ui::UiDriver::Utf8(name);
  EXPECT_NO_THROW(driver_.Get<ui::Edit>(u"EditBackupDir"));
  EXPECT_NO_THROW(driver_.Get<ui::Image>(u"ImgTestVersion"));
  EXPECT_NO_THROW(driver_.Get<ui::Image>(u"ImgTestComplete"));
  EXPECT_NO_THROW(driver_.Get<ui::ProgressBar>(u"ProgressRestore"));
  EXPECT_NO_THROW(driver_.Get<ui::Memo>(u"Memo1"));
  // The report memo shows the report and must not take typing.
  EXPECT_TRUE(wizard_.CardReport.Memo1.IsReadOnly());

  // Compared by identity: the wizard's default button is Next and its cancel button is Cancel.
  EXPECT_EQ(wizard_.DefaultButton(), &wizard_.btnNext);
  EXPECT_EQ(wizard_.CancelButton(), &wizard_.btnCancel);
  EXPECT_EQ(driver_.Hint(u"BtnProfileImage"),
            u"Das gesicherte Outlook Profil als 1:1 Kopie wiederherstellen");
  // The hint is compared with its doubled ampersand exactly as the control holds it.
  EXPECT_EQ(driver_.Hint(u"BtnSelective"), u"Outlook, Favoriten && Eigene Dokumente wiederherstellen");
  EXPECT_EQ(driver_.Hint(u"BtnWithoutOutlook"),
            u"Nur Browser Favoriten && Eigene Dateien wiederherstellen. Dafür ist kein installiertes Outlook "
            u"notwendig!");
  EXPECT_EQ(driver_.Hint(u"BtnChangeDir"), u"Backup-Ordner mit den Sicherungsdateien auswählen");
  EXPECT_EQ(driver_.Hint(u"btnAllOptions"), u"Alle Optionen aktivieren");
  EXPECT_EQ(driver_.Hint(u"btnNoneOptions"), u"Alle Optionen deaktivieren");
  EXPECT_EQ(driver_.Hint(u"btnRemoveFile"), u"Ausgewählten Eintrag aus der Liste entfernen");
}

// On a fresh wizard the start card shows neither Back nor Next. Only the three choice buttons,
// Help and Cancel take focus, and the "&O" in the selective caption reaches its button from the
// keyboard.
TEST_F(RestoreWizardFormTest, TheStartCardShowsOnlyHelpAndItsThreeChoices) {
  EXPECT_TRUE(driver_.IsVisible(u"btnHelp"));
  EXPECT_TRUE(driver_.IsVisible(u"btnCancel"));
  EXPECT_FALSE(driver_.IsVisible(u"btnBack"));
  EXPECT_FALSE(driver_.IsVisible(u"btnNext"));
  EXPECT_FALSE(driver_.IsVisible(u"LblInstalledVersion"));
  // Back and Next are hidden here, so they do not appear in the tab order at all.
  EXPECT_EQ(driver_.TabOrder(),
            (Names{u"BtnProfileImage", u"BtnSelective", u"BtnWithoutOutlook", u"btnHelp", u"btnCancel"}));
  int chosen = 0;
  // The click handler is replaced by a counter, so the check sees exactly one click from the
  // accelerator and nothing else runs.
  wizard_.CardStart.BtnSelective.onClick = [&chosen] { ++chosen; };
  driver_.PressKeys(u"Alt+O");
  EXPECT_EQ(chosen, 1);
  // The other cards start hidden where they show only for one kind of restore.
  EXPECT_FALSE(wizard_.CardSelectBackup.PnlTests.Visible());
  EXPECT_FALSE(wizard_.CardSelectBackup.LblProfile.Visible());
  EXPECT_FALSE(wizard_.ElementBox(u"WithoutOutlook").Visible());
  EXPECT_FALSE(wizard_.CardDateien.btnRemoveFile.Enabled());
}

// Each element line must have one check box, reachable both by key and by its control name. The
// box must carry the line's caption, start unchecked and lie directly on the card the line names.
TEST_F(RestoreWizardFormTest, EveryElementLineHasItsBoxOnItsCard) {
  // Only the five cards that hold element boxes. cards.at throws for a line naming any other card,
  // which fails the test.
  std::map<RestoreWizardCard, const ui::Card*> cards = {
      {RestoreWizardCard::CardProfile, &wizard_.CardProfile},
      {RestoreWizardCard::CardElemente, &wizard_.CardElemente},
      {RestoreWizardCard::CardOptionen, &wizard_.CardOptionen},
      {RestoreWizardCard::CardOfficeBrowser, &wizard_.CardOfficeBrowser},
      {RestoreWizardCard::CardDateien, &wizard_.CardDateien},
  };
  for (const RestoreElementLine& line : RestoreElementLines()) {
    const std::string key = ui::UiDriver::Utf8(line.key);
    ui::CheckBox& box = wizard_.ElementBox(line.key);
    // The name built by CheckBoxName, e.g. "CBIE" for the key "IE", must lead to the same object
    // that ElementBox returns for the key.
    EXPECT_EQ(&driver_.Get<ui::CheckBox>(CheckBoxName(line)), &box) << key;
    EXPECT_EQ(box.Caption(), line.caption) << key;
    EXPECT_FALSE(box.Checked()) << key;
    EXPECT_EQ(box.Parent(), cards.at(line.card)) << key;
  }
  // Two keys share one box: both the Edge and the Chromium Edge line are ticked through the same
  // control.
  EXPECT_EQ(&wizard_.ElementBox(u"EdgeChrome"), &wizard_.ElementBox(u"Edge"));
  // An unknown key is not given a default box; the lookup throws std::out_of_range.
  EXPECT_THROW(wizard_.ElementBox(u"CBSave9"), std::out_of_range);
  // Deleting the existing favourites belongs to the Internet Explorer line: indented below it.
  EXPECT_GT(wizard_.ElementBox(u"IEDelete").Bounds().left, wizard_.ElementBox(u"IE").Bounds().left);
  // Left is greater and top is greater: the delete box sits to the right of the IE box and on a
  // lower row.
  EXPECT_GT(wizard_.ElementBox(u"IEDelete").Bounds().top, wizard_.ElementBox(u"IE").Bounds().top);
}

// Hiding the IconBars box and arranging again must move Ribbons up to the top IconBars had.
// Showing it again must put Ribbons back to the exact rectangle it had before.
TEST_F(RestoreWizardFormTest, AHiddenQuickAccessLineGivesItsPlaceToTheNextLine) {
  Activate(RestoreWizardCard::CardOfficeBrowser);
  // Both rectangles are taken before anything is hidden, so they stand for the full layout.
  const ui::Rect ribbons = driver_.PlacedRect(u"CBRibbons");
  const ui::Rect iconBars = driver_.PlacedRect(u"CBIconBars");
  wizard_.ElementBox(u"IconBars").SetVisible(false);
  // SetVisible alone moves nothing; only Arrange recomputes the rows of the card.
  wizard_.CardOfficeBrowser.Arrange();
  EXPECT_FALSE(driver_.IsVisible(u"CBIconBars"));
  EXPECT_EQ(driver_.PlacedRect(u"CBRibbons").top, iconBars.top);
  wizard_.ElementBox(u"IconBars").SetVisible(true);
  wizard_.CardOfficeBrowser.Arrange();
  // The whole rectangle must match, so arranging is reversible and leaves no drift.
  EXPECT_EQ(driver_.PlacedRect(u"CBRibbons"), ribbons);
}

// ShowTestResult maps a result onto the image's Tag and picture. kSaved gives Tag 1 and kFailed
// gives Tag 0, each with its own picture; any other value clears the image back to Tag -1 with no
// picture.
TEST_F(RestoreWizardFormTest, TheTestsOfTheProfileImageShowTheirPictures) {
  Activate(RestoreWizardCard::CardSelectBackup);
  wizard_.CardSelectBackup.PnlTests.SetVisible(true);
  auto& card = wizard_.CardSelectBackup;
  // Tag -1 with an empty picture is the state of an image that shows no result.
  EXPECT_EQ(card.ImgTestVersion.Tag(), -1);
  EXPECT_TRUE(card.ImgTestVersion.Picture().empty());
  card.ShowTestResult(card.ImgTestVersion, wizard::OverviewBox::kSaved);
  card.ShowTestResult(card.ImgTestComplete, wizard::OverviewBox::kFailed);
  EXPECT_EQ(card.ImgTestVersion.Tag(), 1);
  EXPECT_EQ(card.ImgTestComplete.Tag(), 0);
  EXPECT_FALSE(card.ImgTestVersion.Picture().empty());
  // Compares the pixel data of the two images, so kSaved and kFailed must give different pictures.
  EXPECT_NE(card.ImgTestVersion.Picture().pixels, card.ImgTestComplete.Picture().pixels);
  card.ShowTestResult(card.ImgTestVersion, wizard::OverviewBox::kWorking);  // not a test's result
  EXPECT_EQ(card.ImgTestVersion.Tag(), -1);
  EXPECT_TRUE(card.ImgTestVersion.Picture().empty());
}

// For every element line that has an overview entry, the overview must have a row under the line's
// key that takes a picture. Its label, named "LblOv" plus the entry's status key, must carry the
// entry's caption.
TEST_F(RestoreWizardFormTest, EveryRestoredElementReachesItsOverviewLine) {
  auto& overview = wizard_.CardRestore.Overview;
  Activate(RestoreWizardCard::CardRestore);
  for (const RestoreElementLine& line : RestoreElementLines()) {
    const wizard::OverviewEntry* entry = OverviewLineOf(line);
    // Lines without an overview entry have no row on the restore card and are skipped.
    if (!entry) continue;
    const std::string key = ui::UiDriver::Utf8(line.key);
    // An assert, because the next lines dereference what Find returns.
    ASSERT_NE(overview.Find(line.key), nullptr) << key;
    overview.SetPicture(line.key, wizard::OverviewBox::kSaved);
    EXPECT_EQ(overview.Find(line.key)->picture.Tag(), wizard::OverviewBox::kSaved) << key;
    EXPECT_EQ(driver_.Caption(u"LblOv" + std::u16string(entry->statusKey)), entry->caption) << key;
  }
  // The Edge line takes the Chromium caption without its accelerator mark.
  overview.SetCaption(u"EdgeChrome", FindRestoreLine(u"EdgeChrome")->otherCaption);
  EXPECT_EQ(driver_.Caption(u"LblOvEdge"), u"Microsoft Edge (Chromium) Favoriten, Top-Sites, Verlauf");
}

// Checks the tab order and keyboard shortcuts of the backup, data, Office-and-browser and
// own-files cards.
TEST_F(RestoreWizardFormTest, EachCardIsWorkedInItsOwnTabOrderWithAccelerators) {
  Activate(RestoreWizardCard::CardSelectBackup);
  // Without the flow nothing shows Back and Next past the start card, so the test shows them
  // itself to get the order a user meets.
  wizard_.btnBack.SetVisible(true);
  wizard_.btnNext.SetVisible(true);
  EXPECT_EQ(driver_.TabOrder(), (Names{u"EditBackupDir", u"BtnChangeDir", u"LBBackups", u"btnHelp",
                                       u"btnBack", u"btnNext", u"btnCancel"}));
  driver_.PressKeys(u"Alt+S");  // "&Sicherungsdateien:" leads to the list
  EXPECT_EQ(driver_.FocusedName(), u"LBBackups");
  // The "O" shortcut on this card leads to the folder edit, not to the start card's selective
  // button, which is hidden now.
  driver_.PressKeys(u"Alt+O");
  EXPECT_EQ(driver_.FocusedName(), u"EditBackupDir");

  Activate(RestoreWizardCard::CardElemente);
  Names order = driver_.TabOrder();
  // Gives a control's position in the tab order, or the size of the order when the name is absent.
  auto at = [&order](std::u16string_view name) {
    return std::find(order.begin(), order.end(), name) - order.begin();
  };
  EXPECT_EQ(order.front(), u"LBDataFiles");
  // The element boxes come after the card's All and None buttons.
  EXPECT_LT(at(u"btnNoneDataFiles"), at(u"CBPop3"));
  EXPECT_LT(at(u"CBPop3"), at(u"CBTemplates"));
  // The "N" shortcut on this card focuses the data-file list.
  driver_.PressKeys(u"Alt+N");
  EXPECT_EQ(driver_.FocusedName(), u"LBDataFiles");

  Activate(RestoreWizardCard::CardOfficeBrowser);
  order = driver_.TabOrder();
  // Down the Office group, then the browser group, then the buttons.
  EXPECT_EQ(order.front(), u"CBOffice");
  EXPECT_LT(at(u"CBJumplists"), at(u"CBIE"));
  // IEDelete follows IE directly, as it belongs to that line.
  EXPECT_EQ(at(u"CBIEDelete"), at(u"CBIE") + 1);
  EXPECT_LT(at(u"CBBrave"), at(u"btnAllOfficeBrowser"));
  int all = 0;
  wizard_.CardOfficeBrowser.btnAllOfficeBrowser.onClick = [&all] { ++all; };
  // Every card has an "A&lles" button. With this card active, the "L" shortcut must click this
  // card's button exactly once.
  driver_.PressKeys(u"Alt+L");
  EXPECT_EQ(all, 1);

  Activate(RestoreWizardCard::CardDateien);
  // Enabled by hand, so that the remove button takes its place in the tab order.
  wizard_.CardDateien.btnRemoveFile.SetEnabled(true);
  EXPECT_EQ(driver_.TabOrder(), (Names{u"LBOwnFiles", u"btnRemoveFile", u"CBOwnFilesIgnore", u"btnHelp",
                                       u"btnBack", u"btnNext", u"btnCancel"}));
}

// --- Layout: on every card each caption fits its control, with room for the wider letters of
// Windows' own dialog font, and no two controls cover each other.

// Element boxes are laid out by the height their captions need in the font in use; so are the
// labels that carry texts of varying length.
bool ArrangedByItsCaption(const ui::Control& control) {
  // A name counts as an element box only when "CB" is followed by the key of a known line, e.g.
  // "CBIE" gives "IE". Any other control named "CB…" does not count.
  std::u16string_view name = control.Name();
  if (name.starts_with(u"CB") && FindRestoreLine(name.substr(2))) return true;
  return name == u"LblProfileWarning" || name == u"LblSummary" || name == u"LblCommentValue" ||
         name == u"LblInformation";
}

// Captions the wizard takes as they are: the element lines and the buttons of the wizard and its
// cards. Among them letters repeat ("E-Mail &Regeln" and "&RSS-Feeds", "Schnell&zugriffsleisten"
// and "< &Zurück").
bool FixedCaption(const ui::Control& control) {
  // Same element-box test as above; beyond that, any control that is a button, found by
  // dynamic_cast, counts.
  std::u16string_view name = control.Name();
  if (name.starts_with(u"CB") && FindRestoreLine(name.substr(2))) return true;
  return dynamic_cast<const ui::Button*>(&control) != nullptr;
}

// Visits every card in panel order. Back and Next are shown on all cards but the first, as the
// wizard shows them. For each card it checks overlap across the whole window, containment within
// the card and unique shortcuts; after the loop it checks caption fit for every control once.
void ExpectCardsLaidOut(TWizard2Dlg& wizard, ui::UiDriver& driver) {
  for (int index = 0; index < wizard.CardPanel.CardCount(); ++index) {
    // Tags each failure with the card's index.
    SCOPED_TRACE(index);
    wizard.CardPanel.SetActiveCard(index);
    wizard.btnBack.SetVisible(index > 0);
    wizard.btnNext.SetVisible(index > 0);
    const ui::Card& card = wizard.CardPanel.CardAt(index);
    test::ExpectNoOverlap(driver, wizard);  // the band, the shown card, the version and the buttons
    test::ExpectInside(driver, card);
    test::ExpectAcceleratorsUnique(wizard, FixedCaption);
  }
  // The wizard's components may include objects that are not controls; dynamic_cast skips them, as
  // they have no caption to fit.
  for (ui::Component* component : wizard.Components())
    if (auto* control = dynamic_cast<ui::Control*>(component))
      test::ExpectCaptionFits(*control, ArrangedByItsCaption);
}

// Runs the form fixture at the DPI given as the test parameter.
class RestoreWizardLayoutTest : public RestoreWizardFormTest, public ::testing::WithParamInterface<int> {
 protected:
  // GetParam is already available in the constructor, so the wizard is built and shown at the
  // tested DPI from the start.
  RestoreWizardLayoutTest() : RestoreWizardFormTest(GetParam()) {}

  // Everything that shows for one kind of restore or another shows at once, with its longest text.
  void ShowEverything() {
    auto& backup = wizard_.CardSelectBackup;
    backup.LblProfile.SetVisible(true);
    backup.LblProfileValue.SetVisible(true);
    backup.PnlTests.SetVisible(true);
    backup.LblInformation.SetCaption(u"Keine Sicherungsdatei gefunden!");
    backup.LblCommentValue.SetCaption(
        u"Die Sicherungsdatei ist fehlerhaft! Die Backupinformationen konnten nicht ausgelesen werden...");
    wizard_.ElementBox(u"WithoutOutlook").SetVisible(true);
    wizard_.CardProfile.LblProfileWarning.SetCaption(kNoProfile);
    wizard_.CardEndAuswahl.LblSummary.SetCaption(kSummary);
    wizard_.LblInstalledVersion.SetVisible(true);
    wizard_.LblInstalledVersionValue.SetVisible(true);
    wizard_.LblInstalledVersionValue.SetCaption(u"Microsoft Outlook 2016 (64-Bit)");
    // Lines with an alternative caption take it here, so each box is measured with the text it may
    // carry.
    for (const RestoreElementLine& line : RestoreElementLines())
      if (!line.otherCaption.empty()) wizard_.ElementBox(line.key).SetCaption(line.otherCaption);
    // The captions changed above; arranging again gives each box the height its new text needs
    // before the layout is checked.
    wizard_.ArrangeElementLines();
  }
};

// Checks the full layout with everything shown, and the alternative captions of Next and Cancel.
// It then checks the whole layout again with the other profile warning.
TEST_P(RestoreWizardLayoutTest, EveryCaptionFitsAndNothingCoversAnything) {
  ShowEverything();
  ExpectCardsLaidOut(wizard_, driver_);
  // What Next and Cancel read at the end of the selection and after the restore.
  for (const char16_t* next : {u"&Fertig stellen", u"&Report"}) {
    wizard_.btnNext.SetCaption(next);
    test::ExpectCaptionFits(wizard_.btnNext, ArrangedByItsCaption);
  }
  wizard_.btnCancel.SetCaption(u"&Beenden");
  test::ExpectCaptionFits(wizard_.btnCancel, ArrangedByItsCaption);
  // The second profile text, followed by a second full pass over all cards.
  wizard_.CardProfile.LblProfileWarning.SetCaption(kProfileWarning);
  ExpectCardsLaidOut(wizard_, driver_);
}

// Windows' own dialog font is wider than Wine's: with larger letters the element lines wrap their
// captions onto a second line, and still fit.
TEST_P(RestoreWizardLayoutTest, ElementCardsMakeRoomForLargerLetters) {
  ShowEverything();
  // Every element box gets a 9-point font, larger than the form's own, so captions wrap as they
  // would in the wider font.
  for (const RestoreElementLine& line : RestoreElementLines())
    wizard_.ElementBox(line.key).SetFont({.points = 9});
  // Without arranging again the boxes would keep the heights computed for the smaller font.
  wizard_.ArrangeElementLines();
  ExpectCardsLaidOut(wizard_, driver_);
}

// Each layout test runs once at 96 and once at 144 DPI.
INSTANTIATE_TEST_SUITE_P(Dpi, RestoreWizardLayoutTest, ::testing::Values(96, 144));

}  // namespace
}  // namespace zn::app
