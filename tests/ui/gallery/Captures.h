#pragma once
// Pictures of the gallery's windows for review and the documentation.

#include <string>

#include "platform/Prompter.h"

namespace zn::gallery {

// Saves the gallery's pages, layouts, a dark style, 150 % scaling and the password prompt as PNG
// files into folder; false when a picture could not be written.
bool CaptureGallery(platform::Prompter& prompter, const std::u16string& folder);

}  // namespace zn::gallery
