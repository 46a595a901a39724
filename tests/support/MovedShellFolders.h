#pragma once
// The real shell folders, with some of the user's folders moved into a test's own folder, so that
// a test on the real system writes no real user's files.

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/FileSystem.h"
#include "platform/ShellFolders.h"

namespace zn::test {

class MovedShellFolders : public platform::ShellFolders {
 public:
  // Each folder becomes root + its name and is created.
  MovedShellFolders(platform::ShellFolders& real, platform::FileSystem& files, const std::u16string& root,
                    std::initializer_list<std::pair<platform::ShellFolder, std::u16string_view>> moved)
      : real_(real) {
    for (const auto& [folder, name] : moved) {
      moved_[folder] = root + std::u16string(name);
      files.MakeFolders(moved_[folder]);
    }
  }
  std::u16string Path(platform::ShellFolder folder) override {
    auto found = moved_.find(folder);
    return found != moved_.end() ? found->second : real_.Path(folder);
  }

 private:
  platform::ShellFolders& real_;
  std::map<platform::ShellFolder, std::u16string> moved_;
};

}  // namespace zn::test
