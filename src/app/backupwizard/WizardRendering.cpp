/*
 * Maps run status colours to UI colours and brings an overview box in line with a list of run
 * lines. Controls are touched only where the cached keys and pictures show a difference.
 */
#include "app/backupwizard/WizardRendering.h"

namespace zn::app::wizard {

// Success is green and Failure uses the notice colour; Normal leaves the switch and gets the
// default colour.
ui::Color StatusColor(backup::StatusColour colour) {
  switch (colour) {
    case backup::StatusColour::Success:
      return ui::kGreen;
    case backup::StatusColour::Failure:
      return ui::kNoticeColor;
    case backup::StatusColour::Normal:
      break;
  }
  return ui::kDefaultColor;
}

bool RenderOverview(OverviewBox& overview, const std::vector<RunOverviewLine>& lines,
                    std::vector<std::u16string>& keys, std::vector<int>& pictures) {
  std::vector<std::u16string> wanted;
  for (const RunOverviewLine& line : lines) wanted.push_back(line.key);
  // The comparison is ordered, so a reordering also counts as a change and rebuilds the visible
  // set.
  const bool changed = wanted != keys;
  if (changed) {
    for (const OverviewBox::Line& line : overview.Lines) overview.ShowLine(line.definition.statusKey, false);
    for (const std::u16string& key : wanted) overview.ShowLine(key, true);
    overview.ClearPictures();
    // Resetting to -1 makes each line whose picture is not -1 send its picture again on this pass.
    pictures.assign(wanted.size(), -1);
    keys = std::move(wanted);
  }
  // Marks a line whose absent text is already shown, so its picture and caption are set once
  // rather than on every call. For example, pictures[i] = 5 with an absent text calls
  // SetPicture(-1) and SetCaption, then stores -2.
  constexpr int kAbsentTextShown = -2;
  for (size_t i = 0; i < lines.size(); ++i) {
    const RunOverviewLine& line = lines[i];
    if (!line.absentText.empty()) {
      if (pictures[i] != kAbsentTextShown) {
        overview.SetPicture(line.key, -1);
        overview.SetCaption(line.key, line.absentText);
      }
      pictures[i] = kAbsentTextShown;
    } else {
      if (pictures[i] != line.picture) overview.SetPicture(line.key, line.picture);
      pictures[i] = line.picture;
    }
    // The enabled state is applied on every call, whether or not anything else changed.
    if (OverviewBox::Line* shown = overview.Find(line.key)) shown->caption.SetEnabled(line.enabled);
  }
  return changed;
}

}  // namespace zn::app::wizard
