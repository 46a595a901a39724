#pragma once
// "1 Auswahl des Backups": the backup folder, its backups, the details of the chosen one, and for
// the 1:1 restore the two tests with their status pictures.

#include "app/backupwizard/WizardPage.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Image.h"
#include "ui/ImageList.h"
#include "ui/ListBox.h"
#include "ui/Panel.h"

namespace zn::app::restorewizard {

class RestoreBackupCard : public wizard::WizardPage {
 public:
  explicit RestoreBackupCard(ui::CardPanel& panel);

  // The picture of a test: OverviewBox::kFailed or kSaved (passed); another value clears it. The
  // image's tag keeps the value shown, -1 for none.
  void ShowTestResult(ui::Image& test, int status);

  ui::Label LblBackupDir;
  ui::Edit EditBackupDir;
  ui::Button BtnChangeDir;  // "Ändern"
  ui::Label LblBackups;
  ui::ListBox LBBackups;     // the backups of the folder, without their extension
  ui::Label LblInformation;  // red: "Keine Sicherungsdatei gefunden!", ...
  ui::Label LblCreated;      // "Erstellt am:"
  ui::Label LblCreatedValue;
  ui::Label LblSize;  // "Größe:"
  ui::Label LblSizeValue;
  ui::Label LblVersion;  // "Outlook Version:"
  ui::Label LblVersionValue;
  ui::Label LblComment;  // "Kommentar:"
  ui::Label LblCommentValue;
  ui::Label LblProfile;  // "Wiederherzustellendes Profil:", for the 1:1 restore
  ui::Label LblProfileValue;
  ui::Panel PnlTests;  // the 1:1 restore's tests; hidden
  ui::Image ImgTestVersion;
  ui::Label LblTestVersion;
  ui::Image ImgTestComplete;
  ui::Label LblTestComplete;

 private:
  ui::ImageList pictures_;
};

}  // namespace zn::app::restorewizard
