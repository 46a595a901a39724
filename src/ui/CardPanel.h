#pragma once
// The cards of a wizard: one card visible at a time, moved on by Next and Back.

#include <functional>
#include <vector>

#include "ui/Container.h"

namespace zn::ui {

class Card;

class CardPanel : public Container {
 public:
  CardPanel(Control& parent, std::u16string name, const Rect& bounds);

  // After the visible card changed: the index before and now.
  std::function<void(int, int)> onCardChange;

  int CardCount() const { return static_cast<int>(cards_.size()); }
  Card& CardAt(int index) const { return *cards_.at(index); }
  int ActiveCardIndex() const { return active_; }
  Card* ActiveCard() const { return active_ >= 0 ? cards_[active_] : nullptr; }
  void SetActiveCard(int index);
  void SetActiveCard(const Card& card);
  void NextCard() { SetActiveCard(active_ + 1); }
  void PreviousCard() { SetActiveCard(active_ - 1); }

 private:
  friend class Card;
  void AddCard(Card& card);
  void RemoveCard(Card& card);
  std::vector<Card*> cards_;
  int active_ = -1;
};

// One card; it fills the card panel. Its caption names it ("00 Art der Sicherung") without being
// shown.
class Card : public Container {
 public:
  Card(CardPanel& panel, std::u16string name, std::u16string_view caption = {});
  ~Card() override;
  int Index() const;

 private:
  CardPanel& panel_;
};

}  // namespace zn::ui
