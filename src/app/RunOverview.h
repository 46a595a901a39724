#pragma once
// The overview of a wizard's run card: one line per element the run handles, by the status key
// under which the run reports it ("Pop3", "DataFiles", ...), whose picture follows the run. The
// form knows each line's caption and group.

#include <string>
#include <string_view>
#include <vector>

namespace zn::app {

struct RunOverviewLine {
  std::u16string key;
  // -1 none yet, else 0 failed, 1 done, 2 absent, 3 not possible here, 9 working.
  int picture = -1;
  bool enabled = true;
  std::u16string absentText{};  // shown, without picture, in place of the caption of a missing source
};

// Sets the picture of the line of that status key (an absent source disables the line); a key
// without a line is ignored.
void SetPicture(std::vector<RunOverviewLine>& lines, std::u16string_view key, int picture);

// The text that replaces the caption of the line of that status key when its source is missing.
void SetAbsentText(std::vector<RunOverviewLine>& lines, std::u16string_view key, std::u16string_view text);

// Lines whose element is done (done, failed, absent or not possible).
int DoneLines(const std::vector<RunOverviewLine>& lines);

}  // namespace zn::app
