#pragma once
// A panel: a surface for a group of controls, optionally with a frame, its own colour, or the
// look of a title bar ("Zentrova - Inhalt des Backups") with its caption painted on it.

#include "ui/Container.h"
#include "ui/Label.h"

namespace zn::ui {

class Panel : public Container {
 public:
  Panel(Control& parent, std::u16string name, const Rect& bounds, std::u16string_view caption = {});

  void SetBorder(bool border);
  // The style's header colours and a larger bold caption, as the title bars of the windows.
  void SetHeaderLook(bool header);
  // The style's menu colours, as a side menu that stays open.
  void SetMenuLook(bool menu);
  void SetCaptionAlignment(TextAlign align);
  void SetCaption(std::u16string_view caption) override;
  Color SurfaceColor() const override;
  Color SurfaceTextColor() const override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void PaintCaption(HDC dc);
  bool border_ = false;
  bool header_ = false;
  bool menu_ = false;
  TextAlign align_ = TextAlign::Left;
};

}  // namespace zn::ui
