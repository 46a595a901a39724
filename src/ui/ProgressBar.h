#pragma once
// A progress bar; its colour can signal a state (the password quality: red, yellow, green).

#include "ui/Control.h"

namespace zn::ui {

class ProgressBar : public Control {
 public:
  ProgressBar(Control& parent, std::u16string name, const Rect& bounds);

  void SetRange(int minimum, int maximum);
  int Maximum() const;
  void SetPosition(int position);
  int Position() const;
  // kDefaultColor: the system's bar. A coloured bar is drawn by us, since themed bars keep their
  // own colour.
  void SetBarColor(Color color);
  Color BarColor() const { return barColor_; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void PaintColoredBar(HDC dc);
  Color barColor_;
};

}  // namespace zn::ui
