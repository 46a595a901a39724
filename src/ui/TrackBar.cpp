/*
 * Wraps the system trackbar: range and position are set by messages, and every scroll notification
 * except the end of a drag calls onChange.
 */
#include "ui/TrackBar.h"

#include <commctrl.h>

namespace zn::ui {

TrackBar::TrackBar(Control& parent, std::u16string name, const Rect& bounds, int minimum, int maximum,
                   int position)
    : Control(parent, std::move(name), bounds) {
  CreateHandle(TRACKBAR_CLASSW, WS_TABSTOP | TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM, 0, u"");
  SendMessageW(Handle(), TBM_SETRANGEMIN, FALSE, minimum);
  SendMessageW(Handle(), TBM_SETRANGEMAX, FALSE, maximum);
  // A click beside the thumb or a page key moves it by one step.
  SendMessageW(Handle(), TBM_SETPAGESIZE, 0, 1);
  SetPosition(position);
}

int TrackBar::Position() const {
  return static_cast<int>(SendMessageW(Handle(), TBM_GETPOS, 0, 0));
}

void TrackBar::SetPosition(int position) {
  SendMessageW(Handle(), TBM_SETPOS, TRUE, position);
}

bool TrackBar::OnScroll(WORD code) {
  // TB_ENDTRACK follows the code that moved the thumb, so it is swallowed rather than reported
  // twice.
  if (code == TB_ENDTRACK) return true;
  if (onChange) onChange();
  return true;
}

}  // namespace zn::ui
