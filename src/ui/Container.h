#pragma once
// A control that holds other controls: the form, panels, cards, pages, side menus. It paints its
// background in the style's colour, passes the notifications of its children back to them and
// moves anchored children when it is resized.

#include <vector>

#include "ui/Control.h"

namespace zn::ui {

class Container : public Control {
 public:
  Container(Control& parent, std::u16string name, const Rect& bounds);

  const std::vector<Control*>& Children() const { return children_; }
  // The inner size in design pixels, to lay out children.
  Size ClientSize() const;
  Color SurfaceColor() const override;

 protected:
  explicit Container(std::u16string name) : Control(std::move(name)) {}
  // With window styles of its own (a scroll bar, a sunken frame).
  Container(Control& parent, std::u16string name, const Rect& bounds, DWORD style, DWORD exStyle);
  void CreateContainerHandle(DWORD style, DWORD exStyle);
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Paints the background; panels with a caption paint more.
  virtual void PaintBackground(HDC dc, const RECT& area);

 private:
  friend class Control;
  // New windows go below their siblings: frames are moved down again, so that they never cover
  // the controls they surround.
  void KeepFramesBehind();
  bool PassToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  std::vector<Control*> children_;
};

}  // namespace zn::ui
