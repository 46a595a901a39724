/*
 * Scans id, size and data records for the first with the wanted id; a truncated record ends the
 * search.
 */
#include "archive/ZipFormat.h"

namespace zn::archive::zip {

ExtraField FindExtra(std::string_view extra, uint16_t id) {
  Fields f(extra);
  while (f.left() >= 4) {
    uint16_t fieldId = f.U16();
    uint16_t size = f.U16();
    std::string_view data = f.Take(size);
    if (!f.ok()) break;
    if (fieldId == id) return {true, data};
  }
  return {};
}

}  // namespace zn::archive::zip
