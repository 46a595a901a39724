/*
 * Wraps the common-controls date and time picker. The constructor creates the window and fixes its
 * display format. Value and SetValue convert between SYSTEMTIME and platform::DateTime. The
 * picker's change notification comes back through OnNotify and calls onChange.
 */
#include "ui/DateTimePicker.h"

#include <commctrl.h>

namespace zn::ui {

DateTimePicker::DateTimePicker(Control& parent, std::u16string name, const Rect& bounds, DateTimeKind kind)
    : Control(parent, std::move(name), bounds), kind_(kind) {
  // A time picker gets a spin control instead of a drop-down calendar. The date style only picks
  // the kind of field, since DTM_SETFORMATW below replaces its format.
  DWORD style = kind == DateTimeKind::Time ? DTS_TIMEFORMAT | DTS_UPDOWN : DTS_SHORTDATEFORMAT;
  CreateHandle(DATETIMEPICK_CLASSW, WS_TABSTOP | style, 0, u"");
  // The program speaks German whatever the system's settings: "09.04.2024" and "18:30" (hours and
  // minutes are enough for the start of a task).
  SendMessageW(Handle(), DTM_SETFORMATW, 0,
               reinterpret_cast<LPARAM>(kind == DateTimeKind::Time ? L"HH:mm" : L"dd.MM.yyyy"));
}

platform::DateTime DateTimePicker::Value() const {
  SYSTEMTIME time{};
  SendMessageW(Handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time));
  // Milliseconds are never carried over, so the last DateTime field is always 0. A time picker
  // still returns the date part it holds.
  return platform::DateTime{time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond, 0};
}

void DateTimePicker::SetValue(const platform::DateTime& value) {
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(value.year);
  time.wMonth = static_cast<WORD>(value.month);
  time.wDay = static_cast<WORD>(value.day);
  time.wHour = static_cast<WORD>(value.hour);
  time.wMinute = static_cast<WORD>(value.minute);
  time.wSecond = static_cast<WORD>(value.second);
  // GDT_VALID sets the value rather than clearing it. Each field is narrowed to WORD, so a value
  // outside 0..65535 wraps.
  SendMessageW(Handle(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
}

bool DateTimePicker::OnNotify(NMHDR& header, LRESULT& result) {
  if (header.code != DTN_DATETIMECHANGE) return false;
  if (onChange) onChange();
  // Returning true stops the notification here, with 0 as the message result.
  result = 0;
  return true;
}

}  // namespace zn::ui
