#pragma once
// The mail profiles as the tools' drop-down lists show them: in registry order, the default one
// marked " (Standard)".

#include <string>
#include <vector>

#include "app/tools/ToolContext.h"

namespace zn::app::tools {

struct ProfileChoice {
  std::u16string name;     // the profile's key name
  std::u16string caption;  // as listed
};

std::vector<ProfileChoice> ProfileChoices(const ToolContext& context);

}  // namespace zn::app::tools
