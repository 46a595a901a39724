/*
 * Lays out and builds the backup-choice wizard page from the shared wizard layout constants. The
 * folder row sits on top. Below it, the backup list and a notice take the left side, while caption
 * and value detail rows take the right, followed by the profile line and a bordered panel of two
 * test rows. The constructor places every control at fixed bounds and then hides the profile and
 * test parts. ShowTestResult later sets a test's picture and tag together.
 */
#include "app/restorewizard/RestoreBackupCard.h"

#include "app/backupwizard/OverviewBox.h"
#include "app/backupwizard/WizardLayout.h"
#include "app/backupwizard/WizardRendering.h"
#include "app/restorewizard/RestoreWizardCard.h"
#include "ui/Form.h"

namespace zn::app::restorewizard {
namespace {

using namespace wizard;
using ui::kButtonHeight, ui::kButtonWidth, ui::kEditHeight, ui::kGap, ui::kLabelHeight, ui::kMargin;
using ui::Rect;

// The folder edit starts one caption label and label gap below the content top.
constexpr int kFolderTop = kContentTop + kLabelHeight + ui::kLabelGap;
// The list starts below the folder edit, a group gap and the list's own caption label.
constexpr int kListTop = kFolderTop + kEditHeight + ui::kGroupGap + kLabelHeight + ui::kLabelGap;
constexpr int kNoticeHeight = 30;
// The notice is pinned to the card's bottom margin, and the list stretches down to one gap above
// it.
constexpr int kNoticeTop = kCardHeight - kMargin - kNoticeHeight;
constexpr int kListHeight = kNoticeTop - kGap - kListTop;

// The list of backup names on the left; the details right of it: a caption column and a value
// column.
constexpr int kListWidth = 280;
constexpr int kDetailsLeft = kMargin + kListWidth + ui::kGroupGap;
constexpr int kDetailsWidth = kRight - kDetailsLeft;
constexpr int kCaptionWidth = 180;
constexpr int kValueLeft = kDetailsLeft + kCaptionWidth;
constexpr int kValueWidth = kRight - kValueLeft;
constexpr int kDetailPitch = 21;
constexpr int kCommentHeight = 4 * 13 + 2;
// The comment row is taller than the other detail rows, so the profile line starts after three
// detail rows, the comment height and a gap.
constexpr int kProfileTop = kListTop + 3 * kDetailPitch + kCommentHeight + kGap;
constexpr int kTestsTop = kProfileTop + kDetailPitch + kGap;
constexpr int kPicture = 16, kTestPitch = 24, kTestPadding = 8;

Rect DetailCaption(int row) {
  return {kDetailsLeft, kListTop + row * kDetailPitch, kCaptionWidth, kLabelHeight};
}
Rect DetailValue(int row, int height = kLabelHeight) {
  return {kValueLeft, kListTop + row * kDetailPitch, kValueWidth, height};
}
// Test rows are placed inside PnlTests, so these bounds are relative to the panel, not the card.
Rect TestPicture(int row) {
  return {kTestPadding, kTestPadding + row * kTestPitch, kPicture, kPicture};
}
Rect TestText(int row) {
  const int left = kTestPadding + kPicture + kGap;
  // The text sits right of its picture and one pixel lower, and it fills the panel width less the
  // padding on both sides.
  return {left, kTestPadding + row * kTestPitch + 1, kDetailsWidth - left - kTestPadding, kLabelHeight};
}

}  // namespace

// The test panel's height, two paddings plus one pitch plus one picture, fits exactly the two test
// rows.
RestoreBackupCard::RestoreBackupCard(ui::CardPanel& panel)
    : WizardPage(panel, CardName(RestoreWizardCard::CardSelectBackup),
                 CardTitle(RestoreWizardCard::CardSelectBackup), u"CardSelectBackup",
                 u"LblTitleSelectBackup"),
      LblBackupDir(*this, u"LblBackupDir", {kMargin, LabelTop(kFolderTop), kInner, kLabelHeight},
                   u"Backup-&Ordner:"),
      EditBackupDir(*this, u"EditBackupDir",
                    {kMargin, kFolderTop, kInner - kButtonWidth - kGap, kEditHeight}),
      BtnChangeDir(*this, u"BtnChangeDir", {kRight - kButtonWidth, kFolderTop, kButtonWidth, kButtonHeight},
                   u"Ändern"),
      LblBackups(*this, u"LblBackups", {kMargin, LabelTop(kListTop), kListWidth, kLabelHeight},
                 u"&Sicherungsdateien:"),
      LBBackups(*this, u"LBBackups", {kMargin, kListTop, kListWidth, kListHeight}),
      LblInformation(*this, u"LblInformation", {kMargin, kNoticeTop, kListWidth, kNoticeHeight}, u""),
      LblCreated(*this, u"LblCreated", DetailCaption(0), u"Erstellt am:"),
      LblCreatedValue(*this, u"LblCreatedValue", DetailValue(0), u""),
      LblSize(*this, u"LblSize", DetailCaption(1), u"Größe:"),
      LblSizeValue(*this, u"LblSizeValue", DetailValue(1), u""),
      LblVersion(*this, u"LblVersion", DetailCaption(2), u"Outlook Version:"),
      LblVersionValue(*this, u"LblVersionValue", DetailValue(2), u""),
      LblComment(*this, u"LblComment", DetailCaption(3), u"Kommentar:"),
      LblCommentValue(*this, u"LblCommentValue", DetailValue(3, kCommentHeight), u""),
      LblProfile(*this, u"LblProfile", {kDetailsLeft, kProfileTop, kCaptionWidth, kLabelHeight},
                 u"Wiederherzustellendes Profil:"),
      LblProfileValue(*this, u"LblProfileValue", {kValueLeft, kProfileTop, kValueWidth, kLabelHeight}, u""),
      PnlTests(*this, u"PnlTests",
               {kDetailsLeft, kTestsTop, kDetailsWidth, 2 * kTestPadding + kTestPitch + kPicture}),
      ImgTestVersion(PnlTests, u"ImgTestVersion", TestPicture(0)),
      LblTestVersion(PnlTests, u"LblTestVersion", TestText(0), u"Sind die Outlook-Versionen kompatibel?"),
      ImgTestComplete(PnlTests, u"ImgTestComplete", TestPicture(1)),
      LblTestComplete(PnlTests, u"LblTestComplete", TestText(1),
                      u"Sind alle Einstellungen, Daten und Laufwerke vorhanden?"),
      pictures_(OwnerForm().Scale(kPicture)) {
  // Loads the status pictures at the form's dpi into the list that ShowTestResult draws from.
  AddStatusPictures(pictures_, OwnerForm().Dpi());
  StyleBackupChoice(*this);
  // Profile names may contain '&'; long names are cut with an ellipsis at the end.
  LblProfileValue.SetShowAmpersand(true);
  LblProfileValue.SetEllipsis(ui::Ellipsis::End);
  PnlTests.SetBorder(true);
  // Tag -1 marks a test with no result shown, the same value ShowTestResult uses for none.
  for (ui::Image* test : {&ImgTestVersion, &ImgTestComplete}) test->SetTag(-1);
  // The profile line and the tests serve only the 1:1 restore and start hidden.
  LblProfile.SetVisible(false);
  LblProfileValue.SetVisible(false);
  PnlTests.SetVisible(false);
}

void RestoreBackupCard::ShowTestResult(ui::Image& test, int status) {
  // Only the failed and passed statuses draw a picture. Any other value clears it with index -1
  // and tag -1, so the tag matches what is on screen.
  const bool shown = status == OverviewBox::kFailed || status == OverviewBox::kSaved;
  test.ShowListPicture(pictures_, shown ? StatusPictureIndex(status) : -1);
  test.SetTag(shown ? status : -1);
}

}  // namespace zn::app::restorewizard
