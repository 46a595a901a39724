#include "support/FakeDpapi.h"

namespace zn::test {

std::vector<uint8_t> FakeDpapi::Protect(std::u16string_view password) {
  std::vector<uint8_t> blob{'D', 'P'};
  for (char16_t c : password) {
    blob.push_back(static_cast<uint8_t>(c & 0xFF));
    blob.push_back(static_cast<uint8_t>(c >> 8));
  }
  blob.insert(blob.end(), {0, 0});
  return blob;
}

platform::UnprotectResult FakeDpapi::Unprotect(const std::vector<uint8_t>& blob) {
  platform::UnprotectResult result;
  if (blob.size() < 2 || blob[0] != 'D' || blob[1] != 'P') {
    result.error = u"Die Daten sind ungültig.";
    return result;
  }
  result.ok = true;
  result.data.assign(blob.begin() + 2, blob.end());
  return result;
}

}  // namespace zn::test
