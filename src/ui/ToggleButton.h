#pragma once
// What check boxes and radio buttons share: a state the user toggles, a caption that may wrap,
// and text in the style's colours.

#include <functional>

#include "ui/Control.h"

namespace zn::ui {

class ToggleButton : public Control {
 public:
  std::function<void()> onClick;

  bool Checked() const;
  // Changes the state without calling onClick (the user's click calls it).
  virtual void SetChecked(bool checked);
  // Long captions wrap onto further lines.
  void SetWordWrap(bool wrap) { SetStyleBits(BS_MULTILINE, wrap); }
  // The height the caption needs beside the box or circle at the control's width, wrapped when
  // word wrap is on, in design pixels.
  int NeededHeight() const;

 protected:
  ToggleButton(Control& parent, std::u16string name, const Rect& bounds)
      : Control(parent, std::move(name), bounds) {}
  bool OnCommand(WORD code) override;
  void StyleChanged() override;
};

// The system's themed look draws button texts in its own colours: our own colour styles switch it
// off for such controls; the system style keeps it.
void MatchThemeToStyle(HWND control, bool systemColors);

}  // namespace zn::ui
