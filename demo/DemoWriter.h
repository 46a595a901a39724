#pragma once
// Writes the pieces of the demo environment through the platform ports and collects what could
// not be written, so that one failed piece does not stop the others.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace zn::demo {

class DemoWriter {
 public:
  explicit DemoWriter(platform::Platform& platform) : platform_(platform) {}

  platform::Platform& platform() { return platform_; }
  // The file with its folders; text goes out as UTF-8.
  void File(std::u16string_view path, std::string_view bytes);
  void Text(std::u16string_view path, std::u16string_view text);
  void Copy(std::u16string_view from, std::u16string_view to);
  void Folder(std::u16string_view path);
  void Value(platform::RegRoot root, std::u16string_view key, std::u16string_view name,
             const platform::RegValue& value);
  void String(platform::RegRoot root, std::u16string_view key, std::u16string_view name,
              std::u16string_view value) {
    Value(root, key, name, platform::RegString(value));
  }
  void Dword(platform::RegRoot root, std::u16string_view key, std::u16string_view name, uint32_t value) {
    Value(root, key, name, platform::RegDword(value));
  }
  void Problem(std::u16string text) { problems_.push_back(std::move(text)); }

  const std::vector<std::u16string>& problems() const { return problems_; }

 private:
  platform::Platform& platform_;
  std::vector<std::u16string> problems_;
};

// The folder part of a path, with its trailing backslash.
std::u16string FolderOf(std::u16string_view path);

}  // namespace zn::demo
