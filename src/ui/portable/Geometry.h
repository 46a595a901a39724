#pragma once
// Positions and sizes of windows. Forms and controls are laid out in pixels at 96 dots per inch
// ("design pixels") and scaled to the screen when their windows are created.

namespace zn::ui {

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0, height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool operator==(const Rect&) const = default;
};

}  // namespace zn::ui
