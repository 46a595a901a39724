#pragma once
// The application's visual style: one of the palettes, used by every form. New forms take it;
// changing it repaints the open ones.

#include <string_view>

#include "ui/portable/Palette.h"

namespace zn::ui {

const Palette& ApplicationPalette();
// False (and nothing changes) for a name that is not one of the styles.
bool SetApplicationStyle(std::u16string_view name);

}  // namespace zn::ui
