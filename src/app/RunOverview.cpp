/*
 * Updates and counts the lines of a run overview. Each line is matched by its status key, and
 * every line with that key changes.
 */
#include "app/RunOverview.h"

namespace zn::app {

void SetPicture(std::vector<RunOverviewLine>& lines, std::u16string_view key, int picture) {
  for (auto& line : lines) {
    if (line.key != key) continue;
    line.picture = picture;
    line.enabled = picture != 2;  // the source is absent here
  }
}

void SetAbsentText(std::vector<RunOverviewLine>& lines, std::u16string_view key, std::u16string_view text) {
  for (auto& line : lines)
    if (line.key == key) line.absentText = text;
}

int DoneLines(const std::vector<RunOverviewLine>& lines) {
  int done = 0;
  for (const auto& line : lines)
    if (line.picture >= 0 && line.picture != 9) ++done;
  return done;
}

}  // namespace zn::app
