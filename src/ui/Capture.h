#pragma once
// Pictures of windows as they are on screen, for review and for the documentation.

#include <string>

#include "ui/portable/Bitmap.h"

namespace zn::ui {

class Form;

// The whole form with its frame and caption, after it has painted itself.
Bitmap CaptureForm(Form& form);
// The same, saved as PNG; false when it cannot be written.
bool SaveFormPicture(Form& form, const std::u16string& path);

}  // namespace zn::ui
