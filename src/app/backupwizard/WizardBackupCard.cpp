/*
 * Builds the controls of the "08 Backup" card and stacks them upward from the bottom row. The
 * shutdown check box sits lowest, the progress bar above it, the status line and percentage above
 * that, and the overview box fills the space left between the content top and the status line.
 */
#include "app/backupwizard/WizardBackupCard.h"

#include "app/backupwizard/WizardLayout.h"

namespace zn::app::wizard {
namespace {

using ui::kLabelHeight, ui::kMargin;

// Each top is derived from the one below it, so moving kBottomRow moves the whole stack, and only
// the overview's height changes.
constexpr int kShutDownTop = kBottomRow + 3;
constexpr int kProgressHeight = 16;
constexpr int kProgressTop = kShutDownTop - ui::kGroupGap - kProgressHeight;
constexpr int kStatusTop = kProgressTop - 4 - kLabelHeight;
constexpr int kPercentWidth = 60;
constexpr int kOverviewHeight = kStatusTop - ui::kGroupGap - kContentTop;

}  // namespace

WizardBackupCard::WizardBackupCard(ui::CardPanel& panel)
    : WizardPage(panel, WizardCard::CardBackup, u"CardBackup", u"LblTitleBackup"),
      Overview(*this, {kMargin, kContentTop, kInner, kOverviewHeight}),
      LblStatus(*this, u"LblStatus", {kMargin, kStatusTop, kInner - kPercentWidth - ui::kGap, kLabelHeight},
                u""),
      lblPercent(*this, u"lblPercent", {kRight - kPercentWidth, kStatusTop, kPercentWidth, kLabelHeight},
                 u""),
      ProgressBackup(*this, u"ProgressBackup", {kMargin, kProgressTop, kInner, kProgressHeight}),
      chkShutDown(*this, u"chkShutDown", {kMargin, kShutDownTop, kInner, ui::kCheckHeight},
                  u"&Nach erfolgreicher Sicherung den Rechner herunterfahren") {
  LblStatus.SetShowAmpersand(true);
  LblStatus.SetEllipsis(ui::Ellipsis::Path);
  lblPercent.SetAlignment(ui::TextAlign::Right);
  // The range 0 to 100 matches the percentage that lblPercent shows beside the bar.
  ProgressBackup.SetRange(0, 100);
}

}  // namespace zn::app::wizard
