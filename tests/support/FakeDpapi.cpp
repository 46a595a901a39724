/*
 * Marks bytes with the two-byte prefix "DP" instead of encrypting them; Unprotect accepts only
 * blobs with that prefix and returns the bytes after it.
 */
#include "support/FakeDpapi.h"

namespace zn::test {

// Each UTF-16 unit is stored low byte first, then two zero bytes end the blob. For example, u"ab"
// gives 'D','P','a',0,'b',0,0,0.
std::vector<uint8_t> FakeDpapi::Protect(std::u16string_view password) {
  std::vector<uint8_t> blob{'D', 'P'};
  for (char16_t c : password) {
    blob.push_back(static_cast<uint8_t>(c & 0xFF));
    blob.push_back(static_cast<uint8_t>(c >> 8));
  }
  blob.insert(blob.end(), {0, 0});
  return blob;
}

platform::ProtectResult FakeDpapi::Protect(const std::vector<uint8_t>& data) {
  platform::ProtectResult result;
  // Only the error is set here, so ok keeps its default.
  if (refuseProtect) {
    result.error = u"Das System kann die angegebene Datei nicht finden.";
    return result;
  }
  result.ok = true;
  result.blob.reserve(data.size() + 2);
  result.blob.push_back('D');
  result.blob.push_back('P');
  for (uint8_t b : data) result.blob.push_back(b);
  return result;
}

platform::UnprotectResult FakeDpapi::Unprotect(const std::vector<uint8_t>& blob) {
  platform::UnprotectResult result;
  // Blobs shorter than two bytes or with another prefix are rejected with an error.
  if (blob.size() < 2 || blob[0] != 'D' || blob[1] != 'P') {
    result.error = u"Die Daten sind ungültig.";
    return result;
  }
  result.ok = true;
  result.data.assign(blob.begin() + 2, blob.end());
  return result;
}

}  // namespace zn::test
