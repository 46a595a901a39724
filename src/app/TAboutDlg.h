#pragma once
// The about box: product, build date, version from the program's version resource, addresses.

#include <functional>

#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LinkLabel.h"

namespace zn::app {

class TAboutDlg : public ui::Form {
 public:
  // open: opens an address ("mailto:..." or the web site).
  TAboutDlg(ui::Form* owner, std::u16string_view versionLine, std::function<void(std::u16string_view)> open);

  ui::Image ImgIcon;
  ui::Label LblProduct;
  ui::Label LblDate;
  ui::Label LblVersion;
  ui::LinkLabel LinkMail;
  ui::LinkLabel LinkWeb;
  ui::Label LblTrademark;
  ui::Button BtnOK;
};

}  // namespace zn::app
