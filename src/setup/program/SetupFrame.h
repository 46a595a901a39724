#pragma once
// What the installer's wizard and the uninstaller's window share: the white header strip with the
// title, its description and the product icon, and a frame without system menu.

#include <string>

#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace zn::setup {

inline constexpr char16_t kSetupCaption[] = u"Setup";
inline constexpr int kSetupWidth = 497;
inline constexpr int kHeaderHeight = 58;

// A fixed dialog captioned "Setup", centred on the screen, on the task bar.
ui::FormOptions SetupWindowOptions(int height, int dpi);

class SetupHeader {
 public:
  SetupHeader(ui::Form& form, int width);
  void Show(std::u16string_view title, std::u16string_view description);
  // The first icon of the file; nothing when it has none.
  void ShowIconOf(const std::u16string& file);

  ui::Panel PnlHeader;
  ui::Label LblTitle;
  ui::Label LblDescription;
  ui::Image ImgIcon;
};

// The caption bar keeps no system menu, so neither its icon nor its close button.
void RemoveSystemMenu(ui::Form& form);

// The width a one-line caption takes in the control's font, in design pixels.
int CaptionWidth(const ui::Control& control);

}  // namespace zn::setup
