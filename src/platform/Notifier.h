#pragma once
// Short notifications of the program in the Windows notification area.

#include <string_view>

namespace zn::platform {

class Notifier {
 public:
  virtual ~Notifier() = default;
  // False when the notification could not be shown.
  virtual bool Notify(std::u16string_view title, std::u16string_view text) = 0;
};

}  // namespace zn::platform
