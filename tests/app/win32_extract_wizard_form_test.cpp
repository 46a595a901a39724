// The extract wizard's window under Wine, as the wizard's flow binds to it: the two cards with their
// titles, every control the flow names with its caption, the tab order and accelerators of the
// cards, and no caption cut off or covered at 96 and 144 DPI.
#include <windows.h>

#include <gtest/gtest.h>

#include "LayoutChecks.h"

#include <tuple>
#include "app/extractwizard/ExtractWizardCard.h"
#include "app/extractwizard/ExtractWizardMessages.h"
#include "app/extractwizard/TWizard3Dlg.h"
#include "ui/ListBox.h"
#include "ui/ProgressBar.h"
#include "ui/driver/UiDriver.h"

namespace zn::app {
namespace {

using namespace extractwizard;
using Names = std::vector<std::u16string>;

// Fixture that builds the extract wizard with no owner window at the given DPI and shows it before
// each test, so every control has its layout before the driver looks it up by name.
class ExtractWizardFormTest : public ::testing::Test {
 protected:
  // Plain TEST_F cases use the default of 96; the layout tests pass their DPI parameter here
  // instead.
  explicit ExtractWizardFormTest(int dpi = 96) : wizard_(nullptr, dpi) { wizard_.Show(); }

  // Cards are addressed by the enum's value cast to an index; the first test checks that CardAt
  // returns the matching card for each index.
  void Activate(ExtractWizardCard card) { wizard_.CardPanel.SetActiveCard(static_cast<int>(card)); }

  TWizard3Dlg wizard_;
  // Declared after wizard_ so it is constructed once the wizard exists, because members are
  // initialized in declaration order.
  ui::UiDriver driver_{wizard_};
};

TEST_F(ExtractWizardFormTest, TheTwoCardsWithTheirTitles) {
  // Asserted, not just expected, because the loop below looks up each card by index.
  ASSERT_EQ(wizard_.CardPanel.CardCount(), kExtractCardCount);
  // The wizard opens on the backup-selection card.
  EXPECT_EQ(wizard_.CardPanel.ActiveCardIndex(), 0);
  const std::tuple<ExtractWizardCard, ui::Card*, const char16_t*, const char16_t*> cards[] = {
      {ExtractWizardCard::CardSelect, &wizard_.CardSelect, u"LblTitleSelect", u"Auswahl des Backups (1/2)"},
      {ExtractWizardCard::CardExtract, &wizard_.CardExtract, u"LblTitleExtract",
       u"Auswahl der Datendateien (2/2)"},
  };
  // For each card, the panel must hold it at its enum's index, and its title label must show once
  // it is active.
  for (const auto& [index, card, titleName, title] : cards) {
    EXPECT_EQ(&wizard_.CardPanel.CardAt(static_cast<int>(index)), card);
    Activate(index);
    EXPECT_TRUE(driver_.IsVisible(titleName));
    EXPECT_EQ(driver_.Caption(titleName), title);
  }
}

TEST_F(ExtractWizardFormTest, EveryControlTheFlowNamesIsThereWithItsCaption) {
  const std::pair<const char16_t*, std::u16string_view> captions[] = {
      {u"btnBack", u"< &Zurück"},
      {u"btnNext", u"&Weiter >"},
      {u"btnClose", u"&Schließen"},
      {u"btnHelp", u"&Hilfe"},
      {u"BtnChangeDir", u"Ä&ndern"},
      {u"BtnTarget", u"Ä&ndern"},
      {u"BtnExtract", u"Datendateien e&xtrahieren"},
      {u"LblIntro", messages::kIntro},
      {u"LblProfileHint", messages::kProfileHint},
      {u"LblCreated", u"erstellt am:"},
      {u"LblSize", u"Größe:"},
      {u"LblVersion", u"Outlook Version:"},
      {u"LblComment", u"Kommentar:"},
      {u"LblTarget", u"&Entpacken nach:"},
      {u"LblInstalledVersion", u"Installierte Version:"},
  };
  // The control name is streamed in UTF-8 so a failure says which caption differs.
  for (auto [name, caption] : captions) EXPECT_EQ(driver_.Caption(name), caption) << ui::UiDriver::Utf8(name);
  // These controls carry no fixed caption, so only that each name resolves as the given control
  // type is checked.
  for (const char16_t* name : {u"LBBackups", u"LBProfiles", u"LBDataFiles"})
    EXPECT_NO_THROW(driver_.Get<ui::ListBox>(name)) << ui::UiDriver::Utf8(name);
  for (const char16_t* name : {u"EditBackupDir", u"EditTarget"})
    EXPECT_NO_THROW(driver_.Get<ui::Edit>(name)) << ui::UiDriver::Utf8(name);
  for (const char16_t* name : {u"LblInformation", u"LblCreatedValue", u"LblSizeValue", u"LblVersionValue",
                               u"LblCommentValue", u"LblStatus", u"lblPercent", u"LblInstalledVersionValue"})
    EXPECT_NO_THROW(driver_.Get<ui::Label>(name)) << ui::UiDriver::Utf8(name);
  EXPECT_NO_THROW(driver_.Get<ui::ProgressBar>(u"ProgressExtract"));
  // Enter and Escape bind to these buttons of the window.
  EXPECT_EQ(wizard_.DefaultButton(), &wizard_.btnNext);
  EXPECT_EQ(wizard_.CancelButton(), &wizard_.btnClose);
}

TEST_F(ExtractWizardFormTest, EachCardIsWorkedInItsOwnTabOrderWithAccelerators) {
  // Only the active card's controls appear in the order, followed by the shared buttons.
  EXPECT_EQ(driver_.TabOrder(), (Names{u"EditBackupDir", u"BtnChangeDir", u"LBBackups", u"LBProfiles",
                                       u"btnHelp", u"btnBack", u"btnNext", u"btnClose"}));
  driver_.PressKeys(u"Alt+D");  // "Sicherungs&dateien:" leads to the list
  EXPECT_EQ(driver_.FocusedName(), u"LBBackups");
  driver_.PressKeys(u"Alt+O");
  EXPECT_EQ(driver_.FocusedName(), u"EditBackupDir");

  Activate(ExtractWizardCard::CardExtract);
  // On the last card btnNext is hidden, and the expected order below leaves it out.
  wizard_.btnNext.SetVisible(false);
  EXPECT_EQ(driver_.TabOrder(), (Names{u"LBDataFiles", u"EditTarget", u"BtnTarget", u"BtnExtract", u"btnHelp",
                                       u"btnBack", u"btnClose"}));
  driver_.PressKeys(u"Alt+E");
  EXPECT_EQ(driver_.FocusedName(), u"EditTarget");
  driver_.PressKeys(u"Alt+D");
  EXPECT_EQ(driver_.FocusedName(), u"LBDataFiles");
  int extracts = 0;
  // Counting clicks shows that Alt+X presses the button whose caption marks "x", and does so only
  // once.
  wizard_.CardExtract.BtnExtract.onClick = [&extracts] { ++extracts; };
  driver_.PressKeys(u"Alt+X");
  EXPECT_EQ(extracts, 1);
}

// --- Layout.

// The labels that carry texts over several lines are checked by the height they need.
bool ArrangedByItsCaption(const ui::Control& control) {
  const std::u16string_view name = control.Name();
  return name == u"LblIntro" || name == u"LblProfileHint" || name == u"LblCommentValue" ||
         name == u"LblInformation";
}

// Passed to ExpectAcceleratorsUnique as its predicate; true for every ui::Button, including
// derived types.
bool FixedCaption(const ui::Control& control) {
  return dynamic_cast<const ui::Button*>(&control) != nullptr;
}

// Runs the same fixture once for each DPI value, and GetParam supplies it to the base constructor.
class ExtractWizardLayoutTest : public ExtractWizardFormTest, public ::testing::WithParamInterface<int> {
 protected:
  ExtractWizardLayoutTest() : ExtractWizardFormTest(GetParam()) {}
};

// With the longest texts each card's captions fit, nothing covers anything, and every letter
// reaches one control.
TEST_P(ExtractWizardLayoutTest, EveryCaptionFitsAndNothingCoversAnything) {
  // The longest texts the flow can show are set first, so the checks run against the worst case.
  auto& select = wizard_.CardSelect;
  select.LblInformation.SetCaption(u"Keine Sicherungsdatei gefunden!");
  select.LblCommentValue.SetCaption(
      u"Die Sicherungsdatei ist fehlerhaft! Die Backupinformationen konnten nicht ausgelesen werden...");
  wizard_.LblInstalledVersionValue.SetCaption(u"Outlook ab 2016 (64 Bit)");
  wizard_.CardExtract.BtnExtract.SetCaption(messages::kExtractAndAttach);
  wizard_.CardExtract.lblPercent.SetCaption(u"100,0%");
  for (int index = 0; index < wizard_.CardPanel.CardCount(); ++index) {
    SCOPED_TRACE(index);
    wizard_.CardPanel.SetActiveCard(index);
    // Mirrors the flow: btnNext is shown only on the first card.
    wizard_.btnNext.SetVisible(index == 0);
    // Overlap, containment and accelerators are checked separately for each card, since only the
    // active card's controls are shown.
    test::ExpectNoOverlap(driver_, wizard_);
    test::ExpectInside(driver_, wizard_.CardPanel.CardAt(index));
    test::ExpectAcceleratorsUnique(wizard_, FixedCaption);
  }
  // btnClose also carries kStop during a run, so that caption must fit as well.
  wizard_.btnClose.SetCaption(messages::kStop);
  // Every component that is a Control is checked; the labels picked out by ArrangedByItsCaption
  // are passed to the check as the predicate.
  for (ui::Component* component : wizard_.Components())
    if (auto* control = dynamic_cast<ui::Control*>(component))
      test::ExpectCaptionFits(*control, ArrangedByItsCaption);
}

// Each layout test runs twice, at 96 and at 144 DPI.
INSTANTIATE_TEST_SUITE_P(Dpi, ExtractWizardLayoutTest, ::testing::Values(96, 144));

}  // namespace
}  // namespace zn::app
