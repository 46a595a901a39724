#pragma once
// What a run shows, on the console: its report lines on the standard output as they come, the
// progress of its archive work as a status line, and the pictures of its elements kept to tell at
// the end whether one failed.

#include <map>
#include <string>
#include <vector>

#include "backup/RunObserver.h"
#include "cli/ProgressLine.h"
#include "platform/Console.h"

namespace zn::cli {

class ConsoleObserver : public backup::RunObserver {
 public:
  ConsoleObserver(platform::Console& console, char16_t decimalSeparator)
      : console_(console), progress_(console, decimalSeparator) {}
  void ReportLine(std::u16string_view line) override;
  void ElementPicture(std::u16string_view key, int picture) override {
    pictures_[std::u16string(key)] = picture;
  }
  void ArchiveProgress(std::u16string_view name, uint64_t done, uint64_t total) override {
    progress_.Update(name, done, total);
  }

  // Elements whose last picture is "failed".
  std::vector<std::u16string> FailedElements() const;

 private:
  platform::Console& console_;
  ProgressLine progress_;
  std::map<std::u16string, int> pictures_;
};

}  // namespace zn::cli
