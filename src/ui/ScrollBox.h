#pragma once
// A surface taller than its place (the overview of a backup's elements): the controls go onto its
// content, and a vertical scroll bar, the mouse wheel or ScrollIntoView move the content.

#include "ui/Container.h"

namespace zn::ui {

class ScrollBox : public Container {
 public:
  ScrollBox(Control& parent, std::u16string name, const Rect& bounds);

  // The parent of the scrolled controls; its name is the box's name + "Content".
  Container& Content() { return content_; }
  // The height the controls need, in design pixels; the scroll bar shows while it exceeds the box.
  void SetContentHeight(int height);
  int ContentHeight() const { return contentHeight_; }
  // The first visible design pixel row of the content.
  int ScrollPosition() const { return position_; }
  void ScrollTo(int position);
  // Scrolls as little as needed to show the area (content design pixels) whole.
  void ScrollIntoView(const Rect& area);
  // A list's colours: the style's input background and text.
  Color SurfaceColor() const override;
  Color SurfaceTextColor() const override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  int VisibleHeight() const;
  int MaxPosition() const;
  void UpdateScrollBar();
  void PlaceContent();
  void Scrolled(WORD code);

  Container content_;
  int contentHeight_ = 0;
  int position_ = 0;
};

}  // namespace zn::ui
