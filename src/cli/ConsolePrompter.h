#pragma once
// Message boxes of the engine in a console program: the text goes to the error output and the box
// is answered with the choice that changes nothing (No, Cancel, Abort; OK where it is the only one).

#include "platform/Console.h"
#include "platform/Prompter.h"

namespace zn::cli {

class ConsolePrompter : public platform::Prompter {
 public:
  explicit ConsolePrompter(platform::Console& console) : console_(console) {}
  int Show(const std::u16string& text, const std::u16string& caption, uint32_t flags) override;
  void Note(const std::u16string& text) override;

 private:
  platform::Console& console_;
};

}  // namespace zn::cli
