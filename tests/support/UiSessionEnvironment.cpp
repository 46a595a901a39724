// One user-interface session for the whole test program; GUI test programs take this file among
// their sources.
#include <gtest/gtest.h>

#include <memory>

#include "ui/UiSession.h"

namespace {

class UiSessionEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { session_ = std::make_unique<zn::ui::UiSession>(); }
  void TearDown() override { session_.reset(); }

 private:
  std::unique_ptr<zn::ui::UiSession> session_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new UiSessionEnvironment);

}  // namespace
