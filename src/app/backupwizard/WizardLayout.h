#pragma once
// The grid of the backup wizard in design pixels: the title band at the top, the cards below it,
// a line and the button row at the bottom. Every card lays out its controls inside
// kMargin .. kMargin + kInner, under its title.

#include "ui/portable/Geometry.h"
#include "ui/portable/Metrics.h"

namespace zn::app::wizard {

inline constexpr int kWidth = 740;
inline constexpr int kBandHeight = 48;
inline constexpr int kCardHeight = 392;
inline constexpr int kBevelTop = kBandHeight + kCardHeight;
inline constexpr int kButtonTop = kBevelTop + 2 + ui::kMargin;
inline constexpr int kHeight = kButtonTop + ui::kButtonHeight + ui::kMargin;

inline constexpr int kInner = kWidth - 2 * ui::kMargin;  // the cards' content width
inline constexpr int kRight = ui::kMargin + kInner;      // where the content ends
inline constexpr int kTitleHeight = 20;
inline constexpr int kContentTop = 44;  // the first control under a card's title
inline constexpr int kRowPitch = 21;    // check boxes one under the other
// The last row of a card: "Alle"/"Keine", "Anlegen", a check box at the bottom.
inline constexpr int kBottomRow = kCardHeight - ui::kMargin - ui::kButtonHeight;

// "Installierte Version:" and the version at the bottom left, right of "Hilfe".
inline constexpr int kVersionLeft = ui::kMargin + ui::kButtonWidth + ui::kGroupGap;
inline constexpr int kVersionCaption = 130;
inline constexpr int kVersionTop = kButtonTop + (ui::kButtonHeight - ui::kLabelHeight) / 2;

// Two columns with a group gap between them.
inline constexpr int kHalf = (kInner - ui::kGroupGap) / 2;
inline constexpr int kSecondColumn = ui::kMargin + kHalf + ui::kGroupGap;

// A label above its field: the label's top for a field at `fieldTop`.
constexpr int LabelTop(int fieldTop) {
  return fieldTop - ui::kLabelHeight - ui::kLabelGap;
}

}  // namespace zn::app::wizard
