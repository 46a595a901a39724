#pragma once
// The choice between two installed Outlook versions.

#include "outlook/VersionChoice.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/Label.h"

namespace zn::app {

class TOutlookVersionDlg : public ui::Form {
 public:
  TOutlookVersionDlg(ui::Form* owner, const outlook::VersionChoiceRequest& request);
  // The button chosen (0: the newer installation, also when the window was closed).
  outlook::VersionChoiceAnswer Answer() const;

  ui::Label LblText;
  ui::Button BtnVersion1;
  ui::Button BtnVersion2;
  ui::CheckBox ChkRemember;

 private:
  int chosen_ = 0;
};

}  // namespace zn::app
