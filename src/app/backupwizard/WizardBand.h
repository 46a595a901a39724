#pragma once
// The pictogram in the title band of the wizards: white on dark title bands, black on light ones.

#include <string_view>

#include "ui/Form.h"
#include "ui/Image.h"

namespace zn::app::wizard {

// The band's pictogram edge in design pixels.
inline constexpr int kBandPicture = 32;

// Shows the picture resource pictogram + "_white" or "_black", as the form's palette asks.
void ShowBandPicture(ui::Form& form, ui::Image& image, std::u16string_view pictogram);

}  // namespace zn::app::wizard
