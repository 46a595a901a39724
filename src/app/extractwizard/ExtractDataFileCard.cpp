/*
 * Lays out the extract wizard's data-file card from the bottom up. The progress bar rests on the
 * card's lower margin, with the status line and percentage just above it, then the extract button,
 * then the target field. The checkable data-file list fills whatever height is left below the
 * content top. The constructor places every control at its computed rectangle, then sets the hint,
 * the label behaviour and the progress range.
 */
#include "app/extractwizard/ExtractDataFileCard.h"

#include "app/backupwizard/WizardLayout.h"
#include "app/extractwizard/ExtractWizardCard.h"
#include "app/extractwizard/ExtractWizardMessages.h"

namespace zn::app::extractwizard {
namespace {

using namespace wizard;
using ui::kButtonHeight, ui::kButtonWidth, ui::kEditHeight, ui::kGap, ui::kLabelHeight, ui::kMargin;

constexpr int kProgressHeight = 16;
constexpr int kProgressTop = kCardHeight - kMargin - kProgressHeight;
constexpr int kStatusTop = kProgressTop - 4 - kLabelHeight;
constexpr int kPercentWidth = 60;
constexpr int kExtractWidth = 360;
constexpr int kExtractTop = kStatusTop - ui::kGroupGap - kButtonHeight;
constexpr int kTargetTop = kExtractTop - ui::kGroupGap - kEditHeight;
constexpr int kListTop = kContentTop + kLabelHeight + ui::kLabelGap;
// Each top is derived from the control below it, and the list takes whatever height remains above
// the target field's label. So a taller control lower down only shrinks the list.
constexpr int kListHeight = LabelTop(kTargetTop) - kGap - kListTop;

}  // namespace

ExtractDataFileCard::ExtractDataFileCard(ui::CardPanel& panel)
    : WizardPage(panel, u"1 Auswahl der Datendateien", CardTitle(ExtractWizardCard::CardExtract),
                 u"CardExtract", u"LblTitleExtract"),
      LblDataFiles(*this, u"LblDataFiles", {kMargin, LabelTop(kListTop), kInner, kLabelHeight},
                   u"&Datendateien der Sicherung:"),
      LBDataFiles(*this, u"LBDataFiles", {kMargin, kListTop, kInner, kListHeight},
                  ui::ListBoxOptions{.checkBoxes = true}),
      LblTarget(*this, u"LblTarget", {kMargin, LabelTop(kTargetTop), kInner, kLabelHeight},
                u"&Entpacken nach:"),
      EditTarget(*this, u"EditTarget", {kMargin, kTargetTop, kInner - kButtonWidth - kGap, kEditHeight}),
      BtnTarget(*this, u"BtnTarget", {kRight - kButtonWidth, kTargetTop, kButtonWidth, kButtonHeight},
                u"Ä&ndern"),
      BtnExtract(*this, u"BtnExtract", {kRight - kExtractWidth, kExtractTop, kExtractWidth, kButtonHeight},
                 messages::kExtract),
      LblStatus(*this, u"LblStatus", {kMargin, kStatusTop, kInner - kPercentWidth - kGap, kLabelHeight}, u""),
      lblPercent(*this, u"lblPercent", {kRight - kPercentWidth, kStatusTop, kPercentWidth, kLabelHeight},
                 u""),
      ProgressExtract(*this, u"ProgressExtract", {kMargin, kProgressTop, kInner, kProgressHeight}) {
  BtnTarget.SetHint(u"Ordner auswählen, in den die Datendateien extrahiert werden");
  // The status line can carry file names: ampersands are shown as text, and overlong text gets a
  // path ellipsis.
  LblStatus.SetShowAmpersand(true);
  LblStatus.SetEllipsis(ui::Ellipsis::Path);
  lblPercent.SetAlignment(ui::TextAlign::Right);
  // The range starts at 0 to 100. ExtractWizard::RenderDataFileCard sets it to the state's
  // progressMax whenever the two differ.
  ProgressExtract.SetRange(0, 100);
}

}  // namespace zn::app::extractwizard
