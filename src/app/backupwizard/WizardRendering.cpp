#include "app/backupwizard/WizardRendering.h"

namespace zn::app::wizard {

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

}  // namespace zn::app::wizard
