/*
 * Wraps a STATIC window and maps its alignment, wrapping and ellipsis settings onto the STATIC
 * style bits; each setter stores its field and then rewrites those bits together in
 * UpdateTextStyle.
 */
#include "ui/Label.h"

namespace zn::ui {

Label::Label(Control& parent, std::u16string name, const Rect& bounds, std::u16string_view caption)
    : Control(parent, std::move(name), bounds) {
  CreateHandle(L"STATIC", SS_LEFT, 0, caption);
}

void Label::SetAlignment(TextAlign align) {
  align_ = align;
  UpdateTextStyle();
}

void Label::SetWordWrap(bool wrap) {
  wrap_ = wrap;
  UpdateTextStyle();
}

void Label::SetEllipsis(Ellipsis ellipsis) {
  ellipsis_ = ellipsis;
  UpdateTextStyle();
}

int Label::NeededHeight() const {
  RECT area{};
  GetClientRect(Handle(), &area);
  // Only left-aligned text without an ellipsis can wrap, the same rule UpdateTextStyle uses to
  // choose SS_LEFT; "&" counts as a prefix while SS_NOPREFIX is off.
  const bool wrapped = wrap_ && align_ == TextAlign::Left && ellipsis_ == Ellipsis::None;
  return CaptionHeight(area.right, wrapped, !(GetWindowLongW(Handle(), GWL_STYLE) & SS_NOPREFIX));
}

void Label::UpdateTextStyle() {
  DWORD type = SS_LEFT;
  if (align_ == TextAlign::Center)
    type = SS_CENTER;
  else if (align_ == TextAlign::Right)
    type = SS_RIGHT;
  else if (!wrap_ || ellipsis_ != Ellipsis::None)
    type = SS_LEFTNOWORDWRAP;
  DWORD ellipsis = ellipsis_ == Ellipsis::End    ? SS_ENDELLIPSIS
                   : ellipsis_ == Ellipsis::Path ? SS_PATHELLIPSIS
                                                 : 0;
  // The type values are not single bits, so both masks are cleared before the new bits are set.
  SetStyleBits(SS_TYPEMASK | SS_ELLIPSISMASK, false);
  SetStyleBits(type | ellipsis, true);
}

}  // namespace zn::ui
