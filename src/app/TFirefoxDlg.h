#pragma once
// Pairing of Firefox profiles at a restore: which backed-up profile's bookmarks go into which
// profile of this computer. Row data: the archive path of the backed-up database, or the index
// into this computer's profile list.

#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/Label.h"

namespace zn::app {

class TFirefoxDlg : public ui::Form {
 public:
  explicit TFirefoxDlg(ui::Form* owner);

  ui::Label LblStep1;
  ui::Label LblBackupProfile;
  ui::ComboBox cbBackupProfile;
  ui::Label LblStep2;
  ui::Label LblSystemProfile;
  ui::ComboBox cbSystemProfile;
  ui::Button BtnOK;
  ui::Button BtnCancel;

 private:
  void FormShow();
  void SelectionChanged();
};

}  // namespace zn::app
