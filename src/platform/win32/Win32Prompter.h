/*
 * Declares the message-box prompter, which keeps the application title used as the caption of
 * Note.
 */
#pragma once
#include "platform/Prompter.h"

namespace zn::platform {

class Win32Prompter : public Prompter {
 public:
  explicit Win32Prompter(std::u16string applicationTitle) : title_(std::move(applicationTitle)) {}
  int Show(const std::u16string& text, const std::u16string& caption, uint32_t flags) override;
  void Note(const std::u16string& text) override;

 private:
  std::u16string title_;
};

}  // namespace zn::platform
