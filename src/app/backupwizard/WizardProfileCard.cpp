/*
 * Lays out the profile card as a column of labelled fields: a profile combo, the backup folder
 * with a change button, a comment, and two password edits side by side with a quality bar and an
 * explanation beneath. A remember checkbox sits on the bottom row. Field tops chain down from
 * kContentTop at a pitch of 52, and each label is placed above its field through LabelTop. The
 * constructor sets only hints, the length limit, focus behaviour and masking.
 */
#include "app/backupwizard/WizardProfileCard.h"

#include "app/backupwizard/WizardLayout.h"

namespace zn::app::wizard {
namespace {

using ui::kButtonHeight, ui::kButtonWidth, ui::kEditHeight, ui::kGap, ui::kLabelHeight, ui::kMargin;
using ui::Rect;

// The first field leaves room for its label above it. Each later field top is 52 below the
// previous one, so the label-plus-field unit repeats at that pitch.
constexpr int kProfileTop = kContentTop + ui::kLabelHeight + ui::kLabelGap;
constexpr int kFolderTop = kProfileTop + 52;
constexpr int kCommentTop = kFolderTop + 52;
constexpr int kPasswordTop = kCommentTop + 52;
// The quality row follows 12 units below the bottom of the password edits rather than at the 52
// pitch, because its label stands to its left, not above it.
constexpr int kQualityTop = kPasswordTop + kEditHeight + 12;
// Leaves room to the right of the folder edit for BtnChangeDir, which is right-aligned at kRight.
constexpr int kFieldWidth = kInner - kButtonWidth - kGap;

// With the defaults, the label is full width at the margin. The password row passes kHalf, and
// kSecondColumn for the second label, to split that row into two columns.
Rect Label(int fieldTop, int left = kMargin, int width = kInner) {
  return {left, LabelTop(fieldTop), width, kLabelHeight};
}

}  // namespace

WizardProfileCard::WizardProfileCard(ui::CardPanel& panel)
    : WizardPage(panel, WizardCard::CardProfile, u"CardProfile", u"LblTitleProfile"),
      LblProfile(*this, u"LblProfile", Label(kProfileTop), u"Outlook-&Profil:"),
      CBProfile(*this, u"CBProfile", {kMargin, kProfileTop, kHalf, kEditHeight}),
      LblBackupDir(*this, u"LblBackupDir", Label(kFolderTop), u"&Backup-Ordner:"),
      EditBackupDir(*this, u"EditBackupDir", {kMargin, kFolderTop, kFieldWidth, kEditHeight}),
      BtnChangeDir(*this, u"BtnChangeDir", {kRight - kButtonWidth, kFolderTop, kButtonWidth, kButtonHeight},
                   u"Ä&ndern"),
      LblComment(*this, u"LblComment", Label(kCommentTop), u"&Kommentar zur Sicherung:"),
      EditComment(*this, u"EditComment", {kMargin, kCommentTop, kInner, kEditHeight}),
      LblPassword(*this, u"LblPassword", Label(kPasswordTop, kMargin, kHalf), u"Pa&sswort:"),
      editPW(*this, u"editPW", {kMargin, kPasswordTop, kHalf, kEditHeight}),
      LblPasswordRepeat(*this, u"LblPasswordRepeat", Label(kPasswordTop, kSecondColumn, kHalf),
                        u"Passwort w&iederholen:"),
      editPWWdh(*this, u"editPWWdh", {kSecondColumn, kPasswordTop, kHalf, kEditHeight}),
      LblQuality(*this, u"LblQuality", {kMargin, kQualityTop, 110, kLabelHeight}, u"Passwortqualität:"),
      QualityPBar(*this, u"QualityPBar", {kMargin + 110, kQualityTop + 3, kInner - 110, 10}),
      LblPasswordInfo(*this, u"LblPasswordInfo", {kMargin, kQualityTop + 24, kInner, 30},
                      u"Mit einem Passwort wird die Sicherung mit AES-256 verschlüsselt. Ohne Passwort "
                      u"wird sie nicht verschlüsselt."),
      chkRememberSelection(*this, u"chkRememberSelection",
                           {kMargin, kBottomRow + 3, kInner, ui::kCheckHeight},
                           u"Auswahl für dieses Profil für die nächste Sicherung &merken") {
  CBProfile.SetHint(u"Gewähltes Outlookprofil");
  BtnChangeDir.SetHint(u"Ordner zum Ablegen der Backupdatei ändern");
  // This is the same 100 as kMaxCommentLength, the limit the selection uses for the comment.
  EditComment.SetMaxLength(100);
  EditComment.SetEnterMovesFocus(true);
  // Both password edits mask their input.
  editPW.SetPassword(true);
  editPWWdh.SetPassword(true);
  LblPasswordInfo.SetWordWrap(true);
}

}  // namespace zn::app::wizard
