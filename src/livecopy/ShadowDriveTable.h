#pragma once
// The shadow copies the service made for one run: per drive the path under which that drive's
// snapshot can be read. Paths of the drive map to the shadow copy and back.

#include <string>
#include <string_view>
#include <vector>

namespace zn::livecopy {

struct ShadowDrive {
  std::u16string drive;       // the drive root, "C:\"
  std::u16string shadowPath;  // as the service answered it, with a trailing backslash
  std::u16string devicePath;  // shadowPath without a leading "\\?\"
};

class ShadowDriveTable {
 public:
  ShadowDriveTable() = default;
  // The rows of the items of a success answer: "drive=shadow path" separated by ";". Items that
  // name no drive letter or no shadow path are left out.
  static ShadowDriveTable FromItems(std::u16string_view items);

  const std::vector<ShadowDrive>& Rows() const { return rows_; }
  bool Empty() const { return rows_.empty(); }

  // The path on the shadow copy of its drive; empty when no row holds that drive.
  std::u16string ShadowPathOf(std::u16string_view path) const;
  // A name that holds a row's device path, with everything up to it replaced by that row's drive
  // (the first row that matches); empty when no row matches.
  std::u16string OriginalPathOf(std::u16string_view name) const;

 private:
  std::vector<ShadowDrive> rows_;
};

}  // namespace zn::livecopy
