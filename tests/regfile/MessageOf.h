#pragma once
// The message of the ERegistryException an action raises, for comparing with the exact text.

#include <functional>
#include <string>

#include "foundation/regfile/ERegistryException.h"

namespace zn::test {

inline std::u16string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const foundation::ERegistryException& e) {
    return e.Message();
  }
  return u"(no exception)";
}

}  // namespace zn::test
