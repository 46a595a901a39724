#pragma once
// A picture on a form: the large picture of a window, status pictures (one of an image list), with
// its transparency over the surface below.

#include <functional>

#include "ui/Control.h"
#include "ui/portable/Bitmap.h"

namespace zn::ui {

class ImageList;

enum class ImageFit {
  Center,        // natural size, centred
  Proportional,  // as large as fits, keeping the proportions
  Stretch,       // the whole control
};

class Image : public Control {
 public:
  Image(Control& parent, std::u16string name, const Rect& bounds);

  std::function<void()> onClick;

  void SetPicture(Bitmap picture);
  const Bitmap& Picture() const { return picture_; }
  // Shows picture `index` of an image list; the tag records the index.
  void ShowListPicture(const ImageList& list, int index);
  void Clear() { SetPicture(Bitmap{}); }
  void SetFit(ImageFit fit);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  RECT TargetRect() const;
  void Paint(HDC dc);
  Bitmap picture_;
  ImageFit fit_ = ImageFit::Proportional;
};

}  // namespace zn::ui
