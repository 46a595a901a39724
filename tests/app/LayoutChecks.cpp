/*
 * Implements the layout checks as gtest expectations over a form's controls, reading positions
 * through UiDriver::PlacedRect and reading styles and fonts straight from the Win32 windows. Width
 * checks measure each caption in the control's own font, scale it by kWiderFont and add room for a
 * glyph or frame. Wrapping labels are measured with DrawText instead, and captions the form sizes
 * itself are checked against their needed height. ExpectLaidOut runs the overlap, containment and
 * caption checks together.
 */
#include "LayoutChecks.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/win32/Wide.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/ScrollBox.h"
#include "ui/ToggleButton.h"
#include "ui/portable/Mnemonic.h"

namespace zn::test {
namespace {

constexpr double kWiderFont = 1.15;  // Segoe UI 9 pt against Wine's Tahoma 8 pt, with margin
constexpr int kGlyph = 20;           // the box or circle of a check box or radio button and its gap
constexpr int kButtonPadding = 8;    // a push button's frame and the room beside its caption

// Measures the shown text, with accelerator marks removed, in the font the control reports; the
// device context gets its old font back before it is released.
int TextWidth(HWND control, std::u16string_view caption) {
  const std::wstring text = platform::Wide(ui::StripMnemonic(caption));
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return size.cx;
}

// Only left-aligned labels without an ellipsis style count as wrapping; other static types and all
// other controls do not.
bool Wraps(const ui::Control& control) {
  const LONG style = GetWindowLongW(control.Handle(), GWL_STYLE);
  if (dynamic_cast<const ui::Label*>(&control))
    return (style & SS_TYPEMASK) == SS_LEFT && !(style & SS_ELLIPSISMASK);
  return false;
}

// Labels that cut their text with an ellipsis can never be too narrow, so their captions are not
// checked.
bool Cuts(const ui::Control& control) {
  return (GetWindowLongW(control.Handle(), GWL_STYLE) & SS_ELLIPSISMASK) != 0 &&
         dynamic_cast<const ui::Label*>(&control);
}

// A wrapped label needs no more lines than it has room for, even with the wider letters.
void ExpectWrappedFits(const ui::Label& label) {
  RECT area{};
  GetClientRect(label.Handle(), &area);
  // Shrinking the width by kWiderFont stands for the wider letters, so 230 pixels become 200; a
  // zero bottom lets DT_CALCRECT grow the height to what the text needs.
  area.right = static_cast<LONG>(area.right / kWiderFont);
  area.bottom = 0;
  const std::wstring text = platform::Wide(label.Caption());
  HDC dc = GetDC(label.Handle());
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label.Handle(), WM_GETFONT, 0, 0)));
  DrawTextW(dc, text.c_str(), -1, &area, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL);
  SelectObject(dc, old);
  ReleaseDC(label.Handle(), dc);
  RECT client{};
  GetClientRect(label.Handle(), &client);
  EXPECT_LE(area.bottom, client.bottom) << ui::UiDriver::Utf8(label.Name());
}

// The comparisons are strict: rectangles that only touch, one ending at 10 and the next starting
// at 10, do not overlap.
bool Overlap(const ui::Rect& a, const ui::Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// Where the container lies in the form's client area; a form is its client area.
ui::Rect AreaOf(ui::UiDriver& driver, const ui::Container& area) {
  if (!dynamic_cast<const ui::Form*>(&area)) return driver.PlacedRect(area.Name());
  RECT client{};
  GetClientRect(area.Handle(), &client);
  return {0, 0, client.right, client.bottom};
}

}  // namespace

void ExpectCaptionFits(const ui::Control& control, const ArrangedByCaption& arranged) {
  const std::u16string caption = control.Caption();
  if (caption.empty() || Cuts(control)) return;
  // The predicate must pick only labels and toggle buttons, because any control that is not a
  // label is cast to ToggleButton.
  if (arranged && arranged(control)) {
    const int needed = dynamic_cast<const ui::Label*>(&control)
                           ? static_cast<const ui::Label&>(control).NeededHeight()
                           : static_cast<const ui::ToggleButton&>(control).NeededHeight();
    EXPECT_LE(needed, control.Bounds().height) << ui::UiDriver::Utf8(control.Name());
    return;
  }
  if (Wraps(control)) return ExpectWrappedFits(static_cast<const ui::Label&>(control));
  const bool toggle = dynamic_cast<const ui::ToggleButton*>(&control) != nullptr;
  const bool button = dynamic_cast<const ui::Button*>(&control) != nullptr;
  if (!toggle && !button && !dynamic_cast<const ui::Label*>(&control)) return;
  RECT client{};
  GetClientRect(control.Handle(), &client);
  // A 100-pixel caption on a check box needs 115 plus the scaled glyph room, which is 135 at a
  // scale of 1, and that must fit the client width.
  const int needed = static_cast<int>(TextWidth(control.Handle(), caption) * kWiderFont) +
                     control.OwnerForm().Scale(toggle   ? kGlyph
                                               : button ? kButtonPadding
                                                        : 0);
  EXPECT_LE(needed, client.right) << ui::UiDriver::Utf8(control.Name()) << ": "
                                  << ui::UiDriver::Utf8(caption);
}

void ExpectNoOverlap(ui::UiDriver& driver, const ui::Container& parent) {
  std::vector<const ui::Control*> shown;
  for (const ui::Control* child : parent.Children())
    if (child->Showing() && !dynamic_cast<const ui::GroupBox*>(child)) shown.push_back(child);
  // Each pair of shown children is compared once, and every shown child that is itself a container
  // is checked the same way below.
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_FALSE(Overlap(driver.PlacedRect(shown[i]->Name()), driver.PlacedRect(shown[j]->Name())))
          << ui::UiDriver::Utf8(shown[i]->Name()) << " / " << ui::UiDriver::Utf8(shown[j]->Name());
    if (auto* inner = dynamic_cast<const ui::Container*>(shown[i])) ExpectNoOverlap(driver, *inner);
  }
}

void ExpectInside(ui::UiDriver& driver, const ui::Container& area) {
  // Children's placed rectangles are compared with the container's own placed rectangle, or with
  // the form's client area from the origin when the container is the form.
  const ui::Rect outer = AreaOf(driver, area);
  for (const ui::Control* child : area.Children()) {
    if (!child->Showing()) continue;
    const ui::Rect r = driver.PlacedRect(child->Name());
    EXPECT_TRUE(r.left >= outer.left && r.top >= outer.top && r.left + r.width <= outer.left + outer.width &&
                r.top + r.height <= outer.top + outer.height)
        << ui::UiDriver::Utf8(child->Name()) << " outside " << ui::UiDriver::Utf8(area.Name());
  }
}

void ExpectLaidOut(ui::Form& form, ui::UiDriver& driver, const ArrangedByCaption& arranged) {
  ExpectNoOverlap(driver, form);
  ExpectInside(driver, form);
  // Every shown component of the form gets the caption check, and each shown container other than
  // a scroll box gets the containment check.
  for (ui::Component* component : form.Components()) {
    auto* control = dynamic_cast<ui::Control*>(component);
    if (!control || !control->Showing()) continue;
    ExpectCaptionFits(*control, arranged);
    // A scroll box's content is meant to be larger than the box.
    auto* container = dynamic_cast<ui::Container*>(control);
    if (container && !dynamic_cast<ui::ScrollBox*>(control)) ExpectInside(driver, *container);
  }
}

// Works in two passes so that all fixed letters are registered before any other caption is tried.
void ExpectAcceleratorsUnique(ui::Form& form, const std::function<bool(const ui::Control&)>& fixed) {
  std::map<char16_t, std::u16string> taken;
  std::vector<ui::Control*> own;
  for (ui::Component* component : form.Components()) {
    auto* control = dynamic_cast<ui::Control*>(component);
    if (!control || !control->Showing()) continue;
    // Edits and containers are skipped, and labels with SS_NOPREFIX show "&" literally, so they
    // offer no accelerator.
    if (dynamic_cast<ui::Edit*>(control) || dynamic_cast<ui::Container*>(control)) continue;
    const bool plainText =
        dynamic_cast<ui::Label*>(control) && (GetWindowLongW(control->Handle(), GWL_STYLE) & SS_NOPREFIX);
    const char16_t letter = ui::MnemonicOf(control->Caption());
    if (plainText || !letter) continue;
    // Fixed captions may share letters because emplace keeps the first holder without any check.
    if (fixed(*control))
      taken.emplace(letter, control->Name());
    else
      own.push_back(control);
  }
  for (ui::Control* control : own) {
    // MnemonicOf gives upper case, so "&s" and "&S" collide; a failed emplace names the earlier
    // holder and this control.
    auto [at, added] = taken.emplace(ui::MnemonicOf(control->Caption()), control->Name());
    EXPECT_TRUE(added) << ui::UiDriver::Utf8(at->second) << " / " << ui::UiDriver::Utf8(control->Name());
  }
}

}  // namespace zn::test
