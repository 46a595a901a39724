#pragma once
// The base of every control: one child window, its name, its place in design pixels (scaled by
// the form), anchors, hint, colours and font. Notifications the system sends to the parent window
// come back to the control that caused them (OnCommand, OnNotify, ...).

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "ui/Component.h"
#include "ui/FontStyle.h"
#include "ui/portable/Anchors.h"
#include "ui/portable/Color.h"
#include "ui/portable/Geometry.h"

namespace zn::ui {

class Form;
class Container;

class Control : public Component {
 public:
  // A control inside parent at bounds (design pixels, relative to the parent's client area).
  Control(Control& parent, std::u16string name, const Rect& bounds);
  ~Control() override;

  HWND Handle() const { return hwnd_; }
  Form& OwnerForm() const { return *form_; }
  Control* Parent() const { return parent_; }
  // The control a window belongs to, or nullptr.
  static Control* FromHandle(HWND hwnd);

  virtual std::u16string Caption() const;
  virtual void SetCaption(std::u16string_view caption);

  bool Enabled() const;
  virtual void SetEnabled(bool enabled);
  // Its own visibility; Showing() is whether it is on screen (visible with all its parents).
  bool Visible() const { return visible_; }
  bool Showing() const;
  virtual void SetVisible(bool visible);

  void SetFocus();
  bool Focused() const;
  // Lays the control over its siblings (a panel that covers a list for a while).
  void BringToFront();

  const Rect& Bounds() const { return bounds_; }
  // The top-left corner on the screen, in screen pixels.
  Point ScreenTopLeft() const;
  void SetBounds(const Rect& bounds);
  void SetAnchors(unsigned anchors) { anchors_ = anchors; }
  unsigned Anchors() const { return anchors_; }

  const std::u16string& Hint() const { return hint_; }
  void SetHint(std::u16string hint);

  // kDefaultColor: the style's colour; kNoticeColor: the style's red.
  Color TextColor() const { return textColor_; }
  void SetTextColor(Color color);
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color color);
  void SetFont(const FontStyle& style);
  const FontStyle& Font() const { return font_; }

 protected:
  // For the form itself, which has no parent.
  explicit Control(std::u16string name);
  // Creates the window; controls call it from their constructors. Windows of system classes are
  // subclassed; our own classes (OwnWindowClass) send their messages here from the start.
  void CreateHandle(const wchar_t* windowClass, DWORD style, DWORD exStyle, std::u16string_view text);
  static const wchar_t* OwnWindowClass(const wchar_t* name, UINT classStyle);
  void DestroyHandle();
  void SetStyleBits(DWORD bits, bool on);
  int Scale(int designPixels) const;
  // The height of the caption in the control's font, wrapped at `width` screen pixels (or on one
  // line when not wrapped), in design pixels; prefix: "&" marks an accelerator.
  int CaptionHeight(int width, bool wrapped, bool prefix) const;
  // Radio buttons after the first of their group; every other control starts a group of its own,
  // so that arrow keys and automatic radio buttons stay within their group.
  bool continuesGroup_ = false;

  // Messages to the control's own window; the default passes them on to the system.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);

  // Answers WM_PAINT of a control that draws itself: paint runs between BeginPaint and EndPaint.
  LRESULT PaintMessage(const std::function<void(HDC)>& paint);

  // Notifications passed back from the parent window; true when handled.
  virtual bool OnCommand(WORD /*code*/) { return false; }
  virtual bool OnNotify(NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
  virtual bool OnDrawItem(DRAWITEMSTRUCT& /*item*/) { return false; }
  virtual bool OnScroll(WORD /*code*/) { return false; }
  // The brush and colours for painting (WM_CTLCOLOR...); nullptr leaves it to the system.
  virtual HBRUSH OnControlColor(HDC dc, UINT message);
  // A key message before the form's dialog keys see it; true when consumed.
  virtual bool PreTranslateKey(MSG& /*message*/) { return false; }
  // The form's style changed; repaint with the new colours.
  virtual void StyleChanged();
  // Frames around other controls stay lowest in the z-order of their parent.
  virtual bool StaysBehindSiblings() const { return false; }

  // The colours of the control as a surface for its children (panels, cards, the form): its
  // background and the text that stands on it.
  virtual Color SurfaceColor() const;
  virtual Color SurfaceTextColor() const;

  // Places the window at its bounds, or at its anchored place after the parent was resized.
  void PlaceWindow();
  void ParentResized();
  void ApplyFont();

 private:
  friend class Container;
  friend class Form;
  friend class PageControl;
  static LRESULT CALLBACK OwnClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR data);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
  Form* form_ = nullptr;
  Control* parent_ = nullptr;
  bool ownClass_ = false;
  bool visible_ = true;
  Rect bounds_;
  unsigned anchors_ = kAnchorTopLeft;
  // Where the window was placed and how large the parent was then (screen pixels).
  Rect placed_;
  Size placedInParent_;
  std::u16string hint_;
  Color textColor_, backColor_;
  FontStyle font_;
};

}  // namespace zn::ui
