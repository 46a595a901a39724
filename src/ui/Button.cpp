/*
 * Push button on the system BUTTON class. A BN_CLICKED notification reaches OnCommand, which runs
 * Click; Click calls onClick and then hands any modal result to the owning form. The button owns
 * its picture's image list and destroys it when the picture is replaced or the button is
 * destroyed.
 */
#include "ui/Button.h"

#include "ui/Form.h"
#include "ui/GdiBitmap.h"

namespace zn::ui {

Button::Button(Control& parent, std::u16string name, const Rect& bounds, std::u16string_view caption,
               ModalResult result)
    : Control(parent, std::move(name), bounds), result_(result) {
  CreateHandle(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, caption);
}

Button::~Button() {
  if (pictures_) ImageList_Destroy(pictures_);
}

void Button::Click() {
  if (!Enabled() || !Showing()) return;
  if (onClick) onClick();
  // Runs after onClick, so the handler has finished before the form sees the result.
  if (result_ != ModalResult::None) OwnerForm().SetModalResult(result_);
}

bool Button::OnCommand(WORD code) {
  if (code != BN_CLICKED) return false;
  Click();
  return true;
}

void Button::SetPicture(const Bitmap& picture) {
  if (pictures_) ImageList_Destroy(pictures_);
  // A list that holds one 32-bit image of the picture's size.
  pictures_ = ImageList_Create(picture.width, picture.height, ILC_COLOR32, 1, 0);
  HBITMAP dib = CreateDib(picture, false);
  ImageList_Add(pictures_, dib, nullptr);
  DeleteObject(dib);
  // Leaves a margin of 4 design pixels left of the picture and 2 right of it, scaled to the form's
  // DPI.
  BUTTON_IMAGELIST list{pictures_, RECT{Scale(4), 0, Scale(2), 0}, BUTTON_IMAGELIST_ALIGN_LEFT};
  SendMessageW(Handle(), BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&list));
}

void Button::ShowAsDefault(bool isDefault) {
  // Sends no message when the style already matches.
  if (isDefault == ShowsAsDefault()) return;
  SendMessageW(Handle(), BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

bool Button::ShowsAsDefault() const {
  return (GetWindowLongW(Handle(), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

}  // namespace zn::ui
