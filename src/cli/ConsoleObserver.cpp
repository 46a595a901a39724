/*
 * Prints report lines, each ending in CRLF, and lists the elements whose last recorded picture is
 * 0.
 */
#include "cli/ConsoleObserver.h"

namespace zn::cli {

void ConsoleObserver::ReportLine(std::u16string_view line) {
  console_.Out(line);
  console_.Out(u"\r\n");
}

std::vector<std::u16string> ConsoleObserver::FailedElements() const {
  std::vector<std::u16string> failed;
  for (const auto& [key, picture] : pictures_)
    if (picture == 0) failed.push_back(key);
  return failed;
}

}  // namespace zn::cli
