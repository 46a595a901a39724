#pragma once
// A push button: caption with "&" accelerator, hint, an optional picture, and a modal result that
// closes a modal form when the button is clicked.

#include <windows.h>

#include <commctrl.h>

#include <functional>

#include "ui/Control.h"
#include "ui/portable/Bitmap.h"
#include "ui/portable/ModalResult.h"

namespace zn::ui {

class Button : public Control {
 public:
  Button(Control& parent, std::u16string name, const Rect& bounds, std::u16string_view caption,
         ModalResult result = ModalResult::None);
  ~Button() override;

  std::function<void()> onClick;

  // As a click of the user: nothing happens while the button is disabled or hidden.
  void Click();
  void SetModalResult(ModalResult result) { result_ = result; }
  ModalResult GetModalResult() const { return result_; }
  // A picture left of the caption.
  void SetPicture(const Bitmap& picture);
  // The heavy frame of the button that Enter presses (kept by the form).
  void ShowAsDefault(bool isDefault);
  bool ShowsAsDefault() const;

 protected:
  bool OnCommand(WORD code) override;

 private:
  ModalResult result_;
  HIMAGELIST pictures_ = nullptr;
};

}  // namespace zn::ui
