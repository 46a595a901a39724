#pragma once
// A variation of the form's font for one control: bold headings, a larger size, a fixed-pitch
// face for reports.

#include <string>

namespace zn::ui {

struct FontStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int points = 0;           // 0: the form's size
  std::u16string face{};    // empty: the form's face
  bool fixedPitch = false;  // where the face is missing, another one with letters of equal width
  bool operator==(const FontStyle&) const = default;
};

}  // namespace zn::ui
