#pragma once
// Remembers the keep-awake requests instead of passing them to Windows.

#include <vector>

#include "platform/KeepAwake.h"

namespace zn::test {

class FakeKeepAwake : public platform::KeepAwake {
 public:
  std::vector<bool> requests;
  void StayAwake(bool on) override { requests.push_back(on); }
  bool Awake() const { return !requests.empty() && requests.back(); }
};

}  // namespace zn::test
