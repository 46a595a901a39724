#pragma once
// The live-copy service as the backup run uses it: shadow copies of whole drives, so that files
// other programs hold open can be read.

#include <optional>
#include <string>
#include <vector>

#include "backup/StoreNameRule.h"

namespace zn::backup {

class LiveCopy {
 public:
  enum class Connection { Ready, NoService, NoAnswer, WrongBitness };

  virtual ~LiveCopy() = default;
  virtual Connection Connect() = 0;
  // Shadow copies of the drives ("C:\", ...); nullopt when the service failed or the user cancelled.
  virtual std::optional<std::vector<ShadowDrive>> CreateShadowCopies(
      const std::vector<std::u16string>& drives) = 0;
  // Deletes every shadow copy made and closes the connection.
  virtual void Finish() = 0;
};

}  // namespace zn::backup
