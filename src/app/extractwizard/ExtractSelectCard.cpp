/*
 * Lays out the extract wizard's backup-choice card. The intro text sits at the top, then the
 * backup folder field with its change button, then the backup list on the left with a notice label
 * pinned to the bottom margin. To the right are four caption/value detail rows, the profile hint,
 * and the profile list down to the bottom margin. The constructor places each control, turns on
 * word wrap for the two long texts and applies the shared backup-choice styling.
 */
#include "app/extractwizard/ExtractSelectCard.h"

#include "app/backupwizard/WizardLayout.h"
#include "app/backupwizard/WizardRendering.h"
#include "app/extractwizard/ExtractWizardCard.h"
#include "app/extractwizard/ExtractWizardMessages.h"

namespace zn::app::extractwizard {
namespace {

using namespace wizard;
using ui::kButtonHeight, ui::kButtonWidth, ui::kEditHeight, ui::kGap, ui::kLabelHeight, ui::kMargin;
using ui::Rect;

// 4 × 13 + 4 = 56 high, so the word-wrapped intro gets four lines.
constexpr int kIntroHeight = 4 * 13 + 4;
constexpr int kFolderTop = kContentTop + kIntroHeight + kGap + kLabelHeight + ui::kLabelGap;
constexpr int kListTop = kFolderTop + kEditHeight + ui::kGroupGap + kLabelHeight + ui::kLabelGap;
constexpr int kNoticeHeight = 30;
constexpr int kNoticeTop = kCardHeight - kMargin - kNoticeHeight;
// The list stops kGap above the notice label, and that label ends kMargin above the card's bottom.
constexpr int kListHeight = kNoticeTop - kGap - kListTop;

// The backups on the left; the details and the profiles right of them.
constexpr int kListWidth = 280;
// The details column starts kGroupGap right of the 280-wide list and runs to kRight. Values start
// 110 further in, right of their captions.
constexpr int kDetailsLeft = kMargin + kListWidth + ui::kGroupGap;
constexpr int kDetailsWidth = kRight - kDetailsLeft;
constexpr int kCaptionWidth = 110;
constexpr int kValueLeft = kDetailsLeft + kCaptionWidth;
constexpr int kValueWidth = kRight - kValueLeft;
constexpr int kDetailPitch = 21;
constexpr int kCommentHeight = 3 * 13 + 2;
// The hint sits below three single detail rows and the taller comment row. The comment row starts
// at kListTop + 3 × 21 = kListTop + 63 and is 3 × 13 + 2 = 41 high, and kGap follows it.
constexpr int kHintTop = kListTop + 3 * kDetailPitch + kCommentHeight + kGap;
constexpr int kHintHeight = 3 * 13 + 2;
constexpr int kProfilesTop = kHintTop + kHintHeight + ui::kLabelGap;
// The profile list takes all the height left down to the bottom margin.
constexpr int kProfilesHeight = kCardHeight - kMargin - kProfilesTop;

// Each detail row sits kDetailPitch (21) below the one before, so row 2 starts at kListTop + 42.
Rect DetailCaption(int row) {
  return {kDetailsLeft, kListTop + row * kDetailPitch, kCaptionWidth, kLabelHeight};
}
Rect DetailValue(int row, int height = kLabelHeight) {
  return {kValueLeft, kListTop + row * kDetailPitch, kValueWidth, height};
}

}  // namespace

ExtractSelectCard::ExtractSelectCard(ui::CardPanel& panel)
    : WizardPage(panel, u"0 Auswahl des Backups", CardTitle(ExtractWizardCard::CardSelect), u"CardSelect",
                 u"LblTitleSelect"),
      LblIntro(*this, u"LblIntro", {kMargin, kContentTop, kInner, kIntroHeight}, messages::kIntro),
      LblBackupDir(*this, u"LblBackupDir", {kMargin, LabelTop(kFolderTop), kInner, kLabelHeight},
                   u"Backup-&Ordner:"),
      EditBackupDir(*this, u"EditBackupDir",
                    {kMargin, kFolderTop, kInner - kButtonWidth - kGap, kEditHeight}),
      BtnChangeDir(*this, u"BtnChangeDir", {kRight - kButtonWidth, kFolderTop, kButtonWidth, kButtonHeight},
                   u"Ä&ndern"),
      LblBackups(*this, u"LblBackups", {kMargin, LabelTop(kListTop), kListWidth, kLabelHeight},
                 u"Sicherungs&dateien:"),
      LBBackups(*this, u"LBBackups", {kMargin, kListTop, kListWidth, kListHeight}),
      LblInformation(*this, u"LblInformation", {kMargin, kNoticeTop, kListWidth, kNoticeHeight}, u""),
      LblCreated(*this, u"LblCreated", DetailCaption(0), u"erstellt am:"),
      LblCreatedValue(*this, u"LblCreatedValue", DetailValue(0), u""),
      LblSize(*this, u"LblSize", DetailCaption(1), u"Größe:"),
      LblSizeValue(*this, u"LblSizeValue", DetailValue(1), u""),
      LblVersion(*this, u"LblVersion", DetailCaption(2), u"Outlook Version:"),
      LblVersionValue(*this, u"LblVersionValue", DetailValue(2), u""),
      LblComment(*this, u"LblComment", DetailCaption(3), u"Kommentar:"),
      LblCommentValue(*this, u"LblCommentValue", DetailValue(3, kCommentHeight), u""),
      LblProfileHint(*this, u"LblProfileHint", {kDetailsLeft, kHintTop, kDetailsWidth, kHintHeight},
                     messages::kProfileHint),
      LBProfiles(*this, u"LBProfiles", {kDetailsLeft, kProfilesTop, kDetailsWidth, kProfilesHeight}) {
  LblIntro.SetWordWrap(true);
  LblProfileHint.SetWordWrap(true);
  // Applies the wizard's common backup-choice styling once every control of the card exists.
  StyleBackupChoice(*this);
}

}  // namespace zn::app::extractwizard
