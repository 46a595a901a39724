/*
 * Resizes each added picture to the edge length, keeps that copy in pictures_ and adds a DIB of it
 * to the Win32 image list, so both hold the same indexes.
 */
#include "ui/ImageList.h"

#include "ui/GdiBitmap.h"
#include "ui/ImageCodec.h"

namespace zn::ui {

ImageList::ImageList(int size) : size_(size), list_(ImageList_Create(size, size, ILC_COLOR32, 4, 4)) {}

ImageList::~ImageList() {
  ImageList_Destroy(list_);
}

int ImageList::Add(const Bitmap& picture) {
  pictures_.push_back(Resized(picture, size_, size_));
  HBITMAP dib = CreateDib(pictures_.back(), false);
  ImageList_Add(list_, dib, nullptr);
  DeleteObject(dib);
  return Count() - 1;
}

}  // namespace zn::ui
