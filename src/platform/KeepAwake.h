#pragma once
// Keeping the computer and its display from going to sleep while a window needs them.

namespace zn::platform {

class KeepAwake {
 public:
  virtual ~KeepAwake() = default;
  // on: the system and the display stay on until the request is taken back with false.
  virtual void StayAwake(bool on) = 0;
};

}  // namespace zn::platform
