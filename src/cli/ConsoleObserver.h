#pragma once
// What a run shows, on the console: its report lines on the standard output as they come, and the
// pictures of its elements kept to tell at the end whether one failed.

#include <map>
#include <string>
#include <vector>

#include "backup/RunObserver.h"
#include "platform/Console.h"

namespace zn::cli {

class ConsoleObserver : public backup::RunObserver {
 public:
  explicit ConsoleObserver(platform::Console& console) : console_(console) {}
  void ReportLine(std::u16string_view line) override;
  void ElementPicture(std::u16string_view key, int picture) override {
    pictures_[std::u16string(key)] = picture;
  }

  // Elements whose last picture is "failed".
  std::vector<std::u16string> FailedElements() const;

 private:
  platform::Console& console_;
  std::map<std::u16string, int> pictures_;
};

}  // namespace zn::cli
