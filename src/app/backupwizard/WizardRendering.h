#pragma once
// Rendering a wizard's state into its controls, as the backup and the restore wizard both do it.

#include <string>
#include <vector>

#include "app/RunOverview.h"
#include "app/backupwizard/OverviewBox.h"
#include "backup/RunObserver.h"
#include "ui/Button.h"
#include "ui/ListBox.h"

namespace zn::app::wizard {

// A button's caption, enabled and visible state as the flow set them.
template <typename ButtonState>
void RenderButton(ui::Button& button, const ButtonState& state) {
  button.SetCaption(state.caption);
  button.SetEnabled(state.enabled);
  button.SetVisible(state.visible);
}

ui::Color StatusColor(backup::StatusColour colour);

// Rows of a list box are made anew only when their texts changed, so that a tick keeps its row.
template <typename Row, typename Text>
bool SameTexts(const ui::ListBox& list, const std::vector<Row>& rows, Text text) {
  if (list.Count() != static_cast<int>(rows.size())) return false;
  for (int i = 0; i < list.Count(); ++i)
    if (list.Item(i).text != text(rows[static_cast<size_t>(i)])) return false;
  return true;
}

// The run overview's lines: the lines of the keys shown, each with its picture, a missing source
// with its text in place of the caption. keys and pictures keep what is shown between calls.
// Returns true when the set of lines changed.
bool RenderOverview(OverviewBox& overview, const std::vector<RunOverviewLine>& lines,
                    std::vector<std::u16string>& keys, std::vector<int>& pictures);

}  // namespace zn::app::wizard
