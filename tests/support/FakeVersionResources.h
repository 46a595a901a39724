#pragma once
// Version resources from a table: the files a test names have that major version.

#include <map>
#include <string>

#include "platform/VersionResources.h"
#include "text/Case.h"

namespace zn::test {

class FakeVersionResources : public platform::VersionResources {
 public:
  std::map<std::u16string, uint16_t> majors;  // by upper-case path
  std::optional<platform::FileVersion> FixedFileVersion(std::u16string_view path) override {
    auto it = majors.find(text::Upper(path));
    if (it == majors.end()) return std::nullopt;
    return platform::FileVersion{it->second, 0, 5000, 1000};
  }
};

}  // namespace zn::test
