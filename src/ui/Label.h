#pragma once
// Static text: captions of fields, explanations, red notices ("Keine Sicherungsdatei gefunden!").
// An "&" in the caption moves the focus to the control that follows the label.

#include "ui/Control.h"

namespace zn::ui {

enum class TextAlign { Left, Center, Right };
enum class Ellipsis { None, End, Path };

class Label : public Control {
 public:
  Label(Control& parent, std::u16string name, const Rect& bounds, std::u16string_view caption);

  void SetAlignment(TextAlign align);
  // Left-aligned text wraps at the label's width unless this is switched off.
  void SetWordWrap(bool wrap);
  // Text too long for the label ends in "..." (Path: the middle of a path is left out).
  void SetEllipsis(Ellipsis ellipsis);
  // "&" shown as it is instead of marking an accelerator (file names, paths, user text).
  void SetShowAmpersand(bool show) { SetStyleBits(SS_NOPREFIX, show); }
  // The height the caption needs at the label's width, wrapped as the label wraps it, in design
  // pixels (a note that may take two lines).
  int NeededHeight() const;

 private:
  void UpdateTextStyle();
  TextAlign align_ = TextAlign::Left;
  bool wrap_ = true;
  Ellipsis ellipsis_ = Ellipsis::None;
};

}  // namespace zn::ui
