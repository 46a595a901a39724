#pragma once
// The hint dialog: a hint the user can switch off for the future with its check box; the setting
// named in lblForRegistry remembers it.

#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace zn::app {

class THinweisDlg : public ui::Form {
 public:
  explicit THinweisDlg(ui::Form* owner, int dpi = 0);

  // The hint's text; the label takes the height the text needs, the box and the button follow it.
  void SetText(std::u16string_view text);

  ui::Image ImgInfo;
  ui::Label lblText;
  ui::CheckBox chkNotAgain;
  ui::Label lblForRegistry;
  ui::Button BtnOK;

 private:
  void Arrange();
};

}  // namespace zn::app
