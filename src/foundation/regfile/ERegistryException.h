#pragma once
// A failure of registry export, import or copy. The texts are the component's own (English);
// callers catch the exception and report in their own words.

#include <stdexcept>
#include <string>

namespace zn::foundation {

class ERegistryException : public std::runtime_error {
 public:
  explicit ERegistryException(std::u16string message);
  const std::u16string& Message() const { return message_; }

 private:
  std::u16string message_;
};

}  // namespace zn::foundation
