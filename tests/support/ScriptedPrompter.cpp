/*
 * Records every prompt in order and answers message boxes from the queue, falling back to OK when
 * it is empty.
 */
#include "support/ScriptedPrompter.h"

namespace zn::test {

int ScriptedPrompter::Show(const std::u16string& text, const std::u16string& caption, uint32_t flags) {
  shown_.push_back({text, caption, flags, false});
  if (answers_.empty()) return platform::kIdOk;
  int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

// A note consumes no answer and is recorded with empty caption, zero flags and plain set.
void ScriptedPrompter::Note(const std::u16string& text) { shown_.push_back({text, u"", 0, true}); }

}  // namespace zn::test
