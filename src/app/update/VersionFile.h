#pragma once
// The answer of the web server to the request for the version file, judged against this build.

#include <string>
#include <vector>

#include "platform/HttpClient.h"

namespace zn::app::update {

inline constexpr int kOwnBuild = 1145;
inline constexpr char16_t kOwnVersionText[] = u"11.20.205 (Build 1145) vom 09.04.2024";

enum class Verdict { Newer, Current, Undecided };

struct VersionFileResult {
  Verdict verdict = Verdict::Undecided;
  std::u16string newVersion;        // line 2 as shown, for the question
  std::vector<std::u16string> log;  // the lines for the log, in order
};

// For an answer of the server (not a time-out or a network error).
VersionFileResult JudgeVersionFile(const platform::HttpResponse& answer);

}  // namespace zn::app::update
