#pragma once
// A flat button drawn in the style's colours: the side-menu button on the tool bar and the
// entries of the side menus. It lights up under the mouse and when it has the focus.

#include <functional>

#include "ui/Control.h"
#include "ui/portable/Bitmap.h"

namespace zn::ui {

enum class FlatLook {
  Header,  // on the tool bar: header colours
  Menu,    // in a side menu: menu colours, selected colours when lit
};

class FlatButton : public Control {
 public:
  FlatButton(Control& parent, std::u16string name, const Rect& bounds, std::u16string_view caption,
             FlatLook look);

  std::function<void()> onClick;

  // As the user's click: nothing while disabled or hidden.
  virtual void Click();
  // A picture before the caption, or centred without one; edge length in design pixels.
  void SetPicture(Bitmap picture, int size = 24);

 protected:
  bool OnCommand(WORD code) override;
  bool OnDrawItem(DRAWITEMSTRUCT& item) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  FlatLook look_;
  Bitmap picture_;
  int pictureSize_ = 24;
  bool hot_ = false;
};

}  // namespace zn::ui
