/*
 * Registers with its form, starts and stops a Win32 timer on the form's window under id_, and runs
 * onTimer through Fire.
 */
#include "ui/Timer.h"

#include "ui/Form.h"

namespace zn::ui {

Timer::Timer(Form& owner, std::u16string name, unsigned intervalMs)
    : Component(std::move(name)), owner_(owner), interval_(intervalMs) {
  owner_.AddComponent(*this);
  owner_.AddTimer(*this, id_);
}

Timer::~Timer() {
  owner_.RemoveTimer(id_);
  owner_.RemoveComponent(*this);
}

void Timer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled)
    SetTimer(owner_.Handle(), id_, interval_, nullptr);
  else
    KillTimer(owner_.Handle(), id_);
}

void Timer::SetInterval(unsigned intervalMs) {
  interval_ = intervalMs;
  // Calling SetTimer again with the same window and id replaces the running timer's interval.
  if (enabled_) SetTimer(owner_.Handle(), id_, interval_, nullptr);
}

void Timer::Fire() {
  // A timer message already queued when the timer was disabled runs nothing.
  if (enabled_ && onTimer) onTimer();
}

}  // namespace zn::ui
