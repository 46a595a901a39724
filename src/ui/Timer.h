#pragma once
// A timer of a form, on the user-interface thread ("the start timer", "the report timer").

#include <functional>

#include "ui/Component.h"

namespace zn::ui {

class Form;

class Timer : public Component {
 public:
  Timer(Form& owner, std::u16string name, unsigned intervalMs);
  ~Timer() override;

  std::function<void()> onTimer;

  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  void SetInterval(unsigned intervalMs);
  unsigned Interval() const { return interval_; }
  // Called when the interval has passed (and by tests that do not want to wait).
  void Fire();

 private:
  Form& owner_;
  int id_ = 0;
  unsigned interval_;
  bool enabled_ = false;
};

}  // namespace zn::ui
