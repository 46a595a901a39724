/*
 * Derives the file name of volume n of a split archive from the archive path, swapping only an
 * extension found after the last separator. A ".zip" extension (in any letter case) gives ".z"
 * plus two digits; anything else, or no extension at all, gives ".zentrova" plus three digits.
 */
#include "archive/VolumeNames.h"

#include "text/Case.h"
#include "text/Utf.h"

namespace zn::archive {

namespace {

std::u16string Digits(uint32_t number, size_t width) {
  std::u16string digits = text::FromAscii(std::to_string(number));
  while (digits.size() < width) digits.insert(digits.begin(), u'0');
  return digits;
}

}  // namespace

std::u16string VolumeName(std::u16string_view archivePath, uint32_t number) {
  size_t dot = archivePath.find_last_of(u'.');
  size_t slash = archivePath.find_last_of(u"\\/");
  // A dot before the last separator belongs to a folder name ("C:\a.b\x"), so the whole path
  // counts as the base.
  if (dot == std::u16string_view::npos || (slash != std::u16string_view::npos && dot < slash))
    dot = archivePath.size();
  std::u16string base(archivePath.substr(0, dot));
  if (text::EqualsNoCase(archivePath.substr(dot), u".zip")) return base + u".z" + Digits(number, 2);
  return base + u".zentrova" + Digits(number, 3);
}

}  // namespace zn::archive
