#pragma once
// The report of one backup run: the lines of the report memo, passed on to the observer as they
// come, and the diagnostic lines of the full report.

#include <string>
#include <string_view>
#include <vector>

#include "backup/RunObserver.h"

namespace zn::backup {

inline constexpr std::u16string_view kReportSeparator = u"--------------------------";

class BackupReport {
 public:
  explicit BackupReport(RunObserver& observer, bool fullReport = false)
      : observer_(observer), fullReport_(fullReport) {}

  // A line may hold line breaks of its own; it is kept as given.
  void Add(std::u16string_view line);
  void Separator() { Add(kReportSeparator); }
  // Diagnostic lines, kept only with the full report switched on.
  void AddFull(std::u16string_view line);

  bool FullReport() const { return fullReport_; }
  const std::vector<std::u16string>& Lines() const { return lines_; }
  const std::vector<std::u16string>& FullReportLines() const { return fullLines_; }
  // The memo's text: lines joined by CR LF, a CR LF after the last one.
  std::u16string Text() const;
  // The full report's lines, joined the same way.
  std::u16string FullReportText() const;

 private:
  RunObserver& observer_;
  bool fullReport_;
  std::vector<std::u16string> lines_;
  std::vector<std::u16string> fullLines_;
};

}  // namespace zn::backup
