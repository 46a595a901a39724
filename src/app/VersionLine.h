#pragma once
// The version line of the about box, from the program file's version resource.

#include <string>

#include "platform/VersionResources.h"

namespace zn::app {

// "Version 11.20 [205.1145]" for 11.20.205.1145.
std::u16string VersionLine(const platform::FileVersion& version);

}  // namespace zn::app
