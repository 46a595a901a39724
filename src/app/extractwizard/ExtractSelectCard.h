#pragma once
// "Auswahl des Backups": what the wizard does, the backup folder, its backups, the details of the
// chosen one, and the profile the files may be attached to.

#include "app/backupwizard/WizardPage.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/ListBox.h"

namespace zn::app::extractwizard {

class ExtractSelectCard : public wizard::WizardPage {
 public:
  explicit ExtractSelectCard(ui::CardPanel& panel);

  ui::Label LblIntro;
  ui::Label LblBackupDir;
  ui::Edit EditBackupDir;
  ui::Button BtnChangeDir;  // "Ändern": a folder chooser
  ui::Label LblBackups;
  ui::ListBox LBBackups;     // the backups of the folder, without their extension
  ui::Label LblInformation;  // red: "Keine Sicherungsdatei gefunden!", ...
  ui::Label LblCreated;      // "erstellt am:"
  ui::Label LblCreatedValue;
  ui::Label LblSize;  // "Größe:"
  ui::Label LblSizeValue;
  ui::Label LblVersion;  // "Outlook Version:"
  ui::Label LblVersionValue;
  ui::Label LblComment;  // "Kommentar:"
  ui::Label LblCommentValue;
  ui::Label LblProfileHint;
  ui::ListBox LBProfiles;  // optional: the profile the files are attached to
};

}  // namespace zn::app::extractwizard
