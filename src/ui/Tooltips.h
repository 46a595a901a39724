#pragma once
// The hints of a form's controls: one tooltip window per form.

#include <windows.h>

#include <string>

namespace zn::ui {

class Tooltips {
 public:
  explicit Tooltips(HWND form);
  ~Tooltips();
  Tooltips(const Tooltips&) = delete;
  Tooltips& operator=(const Tooltips&) = delete;

  // Sets, changes or (with an empty text) removes the hint of a control window.
  void Set(HWND control, const std::u16string& text);
  // The hint the tooltip holds for the window; empty when it has none.
  std::u16string Text(HWND control) const;

 private:
  HWND form_;
  HWND tooltip_;
};

}  // namespace zn::ui
