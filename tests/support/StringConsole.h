#pragma once
// A console that collects what a program writes and answers ReadLine from a script.

#include <deque>
#include <string>

#include "platform/Console.h"

namespace zn::test {

class StringConsole : public platform::Console {
 public:
  std::u16string out, err;
  std::deque<std::u16string> input;
  int linesRead = 0;

  void Out(std::u16string_view text) override { out += text; }
  void Err(std::u16string_view text) override { err += text; }
  std::u16string ReadLine() override {
    ++linesRead;
    if (input.empty()) return u"";
    std::u16string line = input.front();
    input.pop_front();
    return line;
  }
};

}  // namespace zn::test
