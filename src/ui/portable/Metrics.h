#pragma once
// The spacing of our forms in design pixels (96 dots per inch), after the Windows layout rules:
// 11 pixels from the window edge, 7 between related controls, standard control heights.

#include <vector>

#include "ui/portable/Geometry.h"

namespace zn::ui {

inline constexpr int kMargin = 11;    // window edge to content
inline constexpr int kGap = 7;        // between related controls, between buttons
inline constexpr int kGroupGap = 11;  // between groups of controls
inline constexpr int kLabelGap = 3;   // a label above its control
inline constexpr int kButtonWidth = 75;
inline constexpr int kButtonHeight = 23;
inline constexpr int kEditHeight = 23;
inline constexpr int kLabelHeight = 15;
inline constexpr int kCheckHeight = 17;

// The area inside a margin on all sides.
Rect Inside(Size area, int margin);
// Buttons of the given widths side by side, the last one ending at `right`; gap between them.
std::vector<Rect> ButtonRowRight(int right, int top, const std::vector<int>& widths, int gap = kGap);
// The same from the left edge on.
std::vector<Rect> ButtonRowLeft(int left, int top, const std::vector<int>& widths, int gap = kGap);

}  // namespace zn::ui
