#pragma once
// Layout checks of our forms under Wine: each caption fits its control, with room for the wider
// letters of Windows' own dialog font; no two shown controls of a parent cover each other; a
// container's shown controls end within it.

#include <functional>

#include "ui/Container.h"
#include "ui/Form.h"
#include "ui/driver/UiDriver.h"

namespace zn::test {

// Controls the form makes as high as their captions need in the font in use (Label::NeededHeight,
// ToggleButton::NeededHeight): for them that height is checked instead of the wider letters.
using ArrangedByCaption = std::function<bool(const ui::Control&)>;

void ExpectCaptionFits(const ui::Control& control, const ArrangedByCaption& arranged);
// Frames (group boxes) surround others and are left out.
void ExpectNoOverlap(ui::UiDriver& driver, const ui::Container& parent);
void ExpectInside(ui::UiDriver& driver, const ui::Container& area);
// Alt and a letter reaches one control: no shown caption of the form takes a letter that another
// shown control has. Captions the form takes as they are (fixed) may share a letter among
// themselves, but no other caption may take theirs.
void ExpectAcceleratorsUnique(ui::Form& form, const std::function<bool(const ui::Control&)>& fixed);
// All three over every shown control of the form, within every container but scroll boxes.
void ExpectLaidOut(ui::Form& form, ui::UiDriver& driver, const ArrangedByCaption& arranged);

}  // namespace zn::test
