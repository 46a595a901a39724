/*
 * Builds the profile card: the profile list in the left half, and the warning label of the same
 * size beside it in the second column. The CardProfile box goes on a row just below the bottom
 * row.
 */
#include "app/restorewizard/RestoreProfileCard.h"

#include "app/backupwizard/WizardLayout.h"

namespace zn::app::restorewizard {
namespace {

using namespace wizard;
using ui::kLabelHeight, ui::kMargin;

constexpr int kListTop = kContentTop + kLabelHeight + ui::kLabelGap;
constexpr int kListHeight = kBottomRow - ui::kGroupGap - kListTop;

}  // namespace

RestoreProfileCard::RestoreProfileCard(ui::CardPanel& panel)
    : WizardPage(panel, CardName(RestoreWizardCard::CardProfile), CardTitle(RestoreWizardCard::CardProfile),
                 u"CardProfile", u"LblTitleProfile"),
      LblProfiles(*this, u"LblProfiles", {kMargin, LabelTop(kListTop), kHalf, kLabelHeight},
                  u"Outlook-&Profile auf diesem Rechner:"),
      LBProfiles(*this, u"LBProfiles", {kMargin, kListTop, kHalf, kListHeight}),
      LblProfileWarning(*this, u"LblProfileWarning", {kSecondColumn, kListTop, kHalf, kListHeight}, u""),
      Boxes(*this, RestoreWizardCard::CardProfile, false, {kMargin, kBottomRow + 3, kInner}) {
  LblProfileWarning.SetTextColor(ui::kNoticeColor);
  LblProfileWarning.SetShowAmpersand(true);
  // front() is the single CardProfile line in the table, WithoutOutlook, so this hides that box.
  // RenderElements shows it again when the flow marks it visible.
  Boxes.Rows.front().box.SetVisible(false);
}

}  // namespace zn::app::restorewizard
