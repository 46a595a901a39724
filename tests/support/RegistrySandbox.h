#pragma once
// Redirects HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE and HKEY_CLASSES_ROOT of this process to fresh
// keys (RegOverridePredefKey), so that a test sees an empty registry of its own. Other processes
// are not affected. The keys are deleted at the end.

#include <string>

namespace zn::test {

class RegistrySandbox {
 public:
  RegistrySandbox();
  ~RegistrySandbox();
  RegistrySandbox(const RegistrySandbox&) = delete;
  RegistrySandbox& operator=(const RegistrySandbox&) = delete;

  // Where the sandbox lives in the real HKEY_CURRENT_USER (for tools run in another process).
  const std::u16string& RealPath() const { return path_; }

 private:
  std::u16string path_;
};

}  // namespace zn::test
