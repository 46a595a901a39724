/*
 * Holds one process-wide version string, created empty on first call.
 */
#include "outlook/ChosenVersion.h"

namespace zn::outlook {

std::u16string& ChosenOutlookVersion() {
  static std::u16string version;
  return version;
}

}  // namespace zn::outlook
