#pragma once
// The archive password prompt answered from a script: each answer a password typed, or nullopt
// for a cancelled prompt; without answers the prompt is cancelled.

#include <deque>
#include <optional>
#include <string>

#include "app/ArchivePassword.h"
#include "archive/ZipReader.h"

namespace zn::test {

inline app::PasswordAnswer AnswerPasswordPrompt(std::deque<std::optional<std::string>>& answers,
                                                archive::ZipReader& reader) {
  if (answers.empty()) return app::PasswordAnswer::Cancelled;
  const std::optional<std::string> typed = answers.front();
  answers.pop_front();
  if (!typed) return app::PasswordAnswer::Cancelled;
  reader.SetPassword(*typed);
  return reader.CheckPassword() ? app::PasswordAnswer::Opens : app::PasswordAnswer::Wrong;
}

}  // namespace zn::test
