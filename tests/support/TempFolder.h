#pragma once
// A fresh folder below the Windows temporary folder, removed with everything in it at the end.

#include <string>
#include <string_view>

namespace zn::test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder, with a trailing backslash.
  const std::u16string& path() const { return path_; }
  std::u16string operator/(std::u16string_view name) const { return path_ + std::u16string(name); }

  // Small file helpers for fixtures.
  void Write(std::u16string_view name, std::string_view bytes) const;
  std::string Read(std::u16string_view name) const;

 private:
  std::u16string path_;
};

}  // namespace zn::test
