/*
 * Builds the additional-data card: two group frames side by side, Office lines on the left and
 * browser lines on the right, each box column inset inside its frame. The frames are created with
 * zero height. Arrange lays out both columns, then sizes both frames to the taller column so their
 * bottoms line up. It runs once here, and again whenever the shown lines change.
 */
#include "app/restorewizard/RestoreOfficeBrowserCard.h"

#include <algorithm>

#include "app/backupwizard/WizardLayout.h"

namespace zn::app::restorewizard {
namespace {

using namespace wizard;
using ui::kButtonHeight, ui::kButtonWidth, ui::kGap, ui::kMargin;

constexpr int kGroupPadding = 10;  // boxes inside a group frame
constexpr int kGroupCaption = 20;  // the frame's caption above the first box
// The frames start slightly above the content top, so their caption lies roughly where other cards
// begin.
constexpr int kGroupTop = kContentTop - 6;
// Each box column loses the frame padding on both sides.
constexpr int kColumnWidth = kHalf - 2 * kGroupPadding;

}  // namespace

RestoreOfficeBrowserCard::RestoreOfficeBrowserCard(ui::CardPanel& panel)
    : WizardPage(panel, CardName(RestoreWizardCard::CardOfficeBrowser),
                 CardTitle(RestoreWizardCard::CardOfficeBrowser), u"CardOfficeBrowser",
                 u"LblTitleOfficeBrowser"),
      GrpOffice(*this, u"GrpOffice", {kMargin, kGroupTop, kHalf, 0}, u" Office + OneNote "),
      GrpBrowser(*this, u"GrpBrowser", {kSecondColumn, kGroupTop, kHalf, 0}, u" Browser-Daten "),
      OfficeBoxes(*this, RestoreWizardCard::CardOfficeBrowser, false,
                  {kMargin + kGroupPadding, kGroupTop + kGroupCaption, kColumnWidth}),
      BrowserBoxes(*this, RestoreWizardCard::CardOfficeBrowser, true,
                   {kSecondColumn + kGroupPadding, kGroupTop + kGroupCaption, kColumnWidth}),
      btnAllOfficeBrowser(*this, u"btnAllOfficeBrowser", {kMargin, kBottomRow, kButtonWidth, kButtonHeight},
                          kAllCaption),
      btnNoneOfficeBrowser(*this, u"btnNoneOfficeBrowser",
                           {kMargin + kButtonWidth + kGap, kBottomRow, kButtonWidth, kButtonHeight},
                           kNoneCaption) {
  Arrange();
}

void RestoreOfficeBrowserCard::Arrange() {
  // The taller of the two columns decides, so both frames get the same height.
  const int bottom = std::max(OfficeBoxes.Arrange(), BrowserBoxes.Arrange());
  // Arrange returns the top of the next free row. That top includes the spacing kRowPitch minus
  // kCheckHeight past the last box. Taking this spacing back and adding kGroupPadding ends the
  // frame one padding below the last box, measured from the frame's top.
  const int height = bottom - kGroupTop + kGroupPadding - (kRowPitch - ui::kCheckHeight);
  GrpOffice.SetBounds({kMargin, kGroupTop, kHalf, height});
  GrpBrowser.SetBounds({kSecondColumn, kGroupTop, kHalf, height});
}

}  // namespace zn::app::restorewizard
