/*
 * Shows the status line at most once every 250 ms, but the completing update is always shown.
 * Elapsed time is measured from the start of the operation.
 */
#include "cli/ProgressLine.h"

#include "foundation/ProgressText.h"

namespace zn::cli {

namespace {

constexpr auto kInterval = std::chrono::milliseconds(250);

}  // namespace

void ProgressLine::Update(std::u16string_view name, uint64_t done, uint64_t total) {
  const auto now = std::chrono::steady_clock::now();
  // The first call, or a done smaller than the last one, restarts the timer.
  if (done < lastDone_ || started_ == std::chrono::steady_clock::time_point{}) started_ = now;
  lastDone_ = done;
  if (now - shown_ < kInterval && done < total) return;
  shown_ = now;
  const double seconds = std::chrono::duration<double>(now - started_).count();
  console_.Status(foundation::ProgressText(name, done, total, seconds, decimalSeparator_));
}

}  // namespace zn::cli
