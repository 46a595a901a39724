#pragma once
// The system's text for a Windows error number.

#include <cstdint>
#include <string>

namespace zn::platform {

std::u16string SystemErrorText(uint32_t error);

}  // namespace zn::platform
