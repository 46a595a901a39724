// The "Local State" reader over arbitrary bytes: it must never crash, either refuse the text or
// list only plain folder names, each once, and not depend on blanks after the value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "browsers/LocalState.h"

using namespace zn::browsers;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view json(reinterpret_cast<const char*>(data), size);
  std::vector<std::u16string> names;
  try {
    names = LocalStateProfiles(json);
  } catch (const ELocalStateError&) {
    return 0;
  }
  std::set<std::u16string> seen;
  for (const auto& name : names) {
    if (name.empty() || name == u"." || name == u"..") std::abort();
    if (name.find_first_of(u"\\/:*?") != std::u16string::npos) std::abort();
    if (!seen.insert(name).second) std::abort();
  }
  if (LocalStateProfiles(std::string(json) + " \r\n\t") != names) std::abort();
  return 0;
}
