#pragma once
// A date ("09.04.2024") or a time of day ("18:30"), for the start of a scheduled backup.

#include <functional>

#include "platform/Locale.h"
#include "ui/Control.h"

namespace zn::ui {

enum class DateTimeKind { Date, Time };

class DateTimePicker : public Control {
 public:
  DateTimePicker(Control& parent, std::u16string name, const Rect& bounds, DateTimeKind kind);

  std::function<void()> onChange;  // the user changed the value

  platform::DateTime Value() const;
  // Without onChange (the user's change calls it).
  void SetValue(const platform::DateTime& value);
  DateTimeKind Kind() const { return kind_; }

 protected:
  bool OnNotify(NMHDR& header, LRESULT& result) override;
  // The picker draws its text in the system's colours: its background stays the system's too.
  HBRUSH OnControlColor(HDC, UINT) override { return nullptr; }

 private:
  DateTimeKind kind_;
};

}  // namespace zn::ui
