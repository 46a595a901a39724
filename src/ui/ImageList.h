#pragma once
// A row of same-sized pictures (status pictures, button pictures), for list views and image
// controls.

#include <windows.h>

#include <commctrl.h>

#include <vector>

#include "ui/portable/Bitmap.h"

namespace zn::ui {

class ImageList {
 public:
  explicit ImageList(int size);  // edge length in pixels
  ~ImageList();
  ImageList(const ImageList&) = delete;
  ImageList& operator=(const ImageList&) = delete;

  // Adds a picture (resized when it has another size); returns its index.
  int Add(const Bitmap& picture);
  int Count() const { return static_cast<int>(pictures_.size()); }
  const Bitmap& At(int index) const { return pictures_.at(index); }
  int Size() const { return size_; }
  HIMAGELIST Handle() const { return list_; }

 private:
  int size_;
  HIMAGELIST list_;
  std::vector<Bitmap> pictures_;
};

}  // namespace zn::ui
