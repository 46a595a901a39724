#pragma once
// A Prompter that answers from a script and remembers every message it was shown.

#include <deque>
#include <string>
#include <vector>

#include "platform/Prompter.h"

namespace zn::test {

struct ShownMessage {
  std::u16string text;
  std::u16string caption;
  uint32_t flags = 0;  // 0 for a plain note
  bool plain = false;
};

class ScriptedPrompter : public platform::Prompter {
 public:
  // Answers are used in order; without a queued answer a box is answered with OK.
  void Answer(int buttonId) { answers_.push_back(buttonId); }
  int Show(const std::u16string& text, const std::u16string& caption, uint32_t flags) override;
  void Note(const std::u16string& text) override;

  const std::vector<ShownMessage>& shown() const { return shown_; }
  size_t PendingAnswers() const { return answers_.size(); }

 private:
  std::deque<int> answers_;
  std::vector<ShownMessage> shown_;
};

}  // namespace zn::test
