#pragma once
// Anything a form holds by name: controls, timers, menu entries. Names follow the program's own
// vocabulary ("BtnNext", "CBSave9") and are unique within their form; tests find them by name.

#include <string>

namespace zn::ui {

class Component {
 public:
  explicit Component(std::u16string name) : name_(std::move(name)) {}
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  const std::u16string& Name() const { return name_; }
  // A free number for the form's own use (status picture index, saved state, ...).
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

 private:
  std::u16string name_;
  int tag_ = 0;
};

}  // namespace zn::ui
