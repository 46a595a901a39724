/*
 * Keeps the cards of a panel, each filling it, and shows only the active one. A Card adds itself
 * to its panel when constructed and removes itself when destroyed; the first card added becomes
 * active and later ones start hidden. A change of card moves focus to the new card's first tab
 * stop only if focus was inside the old card or lost, then calls onCardChange.
 */
#include "ui/CardPanel.h"

#include <algorithm>

#include "platform/win32/Wide.h"
#include "ui/Form.h"

namespace zn::ui {

namespace {

// The first control a Tab would reach inside a window, searching nested panels too.
HWND FirstTabStop(HWND container) {
  // Walks the child windows in Z order and skips hidden or disabled ones. It descends into
  // children marked WS_EX_CONTROLPARENT, such as the program's panels.
  for (HWND child = GetWindow(container, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child) || !IsWindowEnabled(child)) continue;
    LONG style = GetWindowLongW(child, GWL_STYLE);
    if (style & WS_TABSTOP) return child;
    if (GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)
      if (HWND inner = FirstTabStop(child)) return inner;
  }
  return nullptr;
}

bool FocusWithinOrLost(HWND hwnd) {
  HWND focus = GetFocus();
  // Having no focus, or focus on a hidden window, counts as lost.
  return !focus || focus == hwnd || IsChild(hwnd, focus) || !IsWindowVisible(focus);
}

}  // namespace

CardPanel::CardPanel(Control& parent, std::u16string name, const Rect& bounds)
    : Container(parent, std::move(name), bounds) {}

void CardPanel::AddCard(Card& card) {
  cards_.push_back(&card);
  if (active_ < 0)
    active_ = 0;
  else
    card.SetVisible(false);
}

void CardPanel::RemoveCard(Card& card) {
  cards_.erase(std::remove(cards_.begin(), cards_.end(), &card), cards_.end());
  // Clamped to the last card; with no cards left it becomes -1.
  active_ = std::min(active_, CardCount() - 1);
}

void CardPanel::SetActiveCard(int index) {
  // An index out of range or already active does nothing, so NextCard on the last card and
  // PreviousCard on the first stay put.
  if (index < 0 || index >= CardCount() || index == active_) return;
  int previous = active_;
  // Decided before the old card is hidden, because hiding it can move focus away.
  bool moveFocus = previous < 0 || FocusWithinOrLost(cards_[previous]->Handle());
  cards_[index]->SetVisible(true);
  if (previous >= 0) cards_[previous]->SetVisible(false);
  active_ = index;
  // No focus is set while the panel itself is hidden.
  if (moveFocus && IsWindowVisible(Handle()))
    if (HWND first = FirstTabStop(cards_[index]->Handle())) ::SetFocus(first);
  if (onCardChange) onCardChange(previous, index);
}

void CardPanel::SetActiveCard(const Card& card) {
  SetActiveCard(card.Index());
}

Card::Card(CardPanel& panel, std::u16string name, std::u16string_view caption)
    : Container(panel, std::move(name), Rect{0, 0, panel.Bounds().width, panel.Bounds().height}),
      panel_(panel) {
  // Anchored on all sides, so it keeps filling the panel when the panel is resized.
  SetAnchors(kAnchorAll);
  if (!caption.empty()) SetWindowTextW(Handle(), platform::Wide(caption).c_str());
  panel_.AddCard(*this);
}

Card::~Card() {
  panel_.RemoveCard(*this);
}

// Linear search; gives -1 once the card has left its panel.
int Card::Index() const {
  for (int i = 0; i < panel_.CardCount(); ++i)
    if (&panel_.CardAt(i) == this) return i;
  return -1;
}

}  // namespace zn::ui
