#pragma once
// File streams that pass everything on to other ones; the first file created below a watched
// folder first calls a hook, so that a test can act at a known moment of a run: when it starts
// writing the archive, or a data file.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/FileStreams.h"
#include "text/Case.h"

namespace zn::test {

class WatchedStreams : public platform::FileStreams {
 public:
  explicit WatchedStreams(platform::FileStreams& real) : real_(real) {}
  void WatchOnce(std::u16string folder, std::function<void()> hook) {
    folder_ = std::move(folder);
    hook_ = std::move(hook);
  }
  std::unique_ptr<platform::FileStream> OpenRead(std::u16string_view path, uint32_t& error) override {
    return real_.OpenRead(path, error);
  }
  std::unique_ptr<platform::FileStream> Create(std::u16string_view path, uint32_t& error) override {
    if (hook_ && text::StartsWithNoCase(path, folder_)) std::exchange(hook_, nullptr)();
    return real_.Create(path, error);
  }
  std::unique_ptr<platform::FileStream> OpenUpdate(std::u16string_view path, uint32_t& error) override {
    return real_.OpenUpdate(path, error);
  }

 private:
  platform::FileStreams& real_;
  std::u16string folder_;
  std::function<void()> hook_;
};

}  // namespace zn::test
