/*
 * Turns the server's answer into a verdict and the lines for the log. A status other than 200, or
 * a body that is truncated, not text or blank, yields Undecided with one line giving the reason.
 * Otherwise the first line is read as the build number and the second as the version text, and
 * both versions are logged. The build is then compared with kOwnBuild.
 */
#include "app/update/VersionFile.h"

#include <algorithm>

#include "app/update/UpdateTexts.h"
#include "text/Format.h"
#include "text/Numbers.h"
#include "text/Trim.h"
#include "text/Utf.h"
#include "text/Visible.h"

namespace zn::app::update {
namespace {

constexpr int kHttpOk = 200;
constexpr size_t kQuotedNumber = 40;

// Bytes below 0x20 other than tab, CR and LF, and the byte 0x7F, mark the body as binary. Bytes
// from 0x80 up pass, so UTF-8 text is accepted.
bool IsText(const std::string& body) {
  return std::none_of(body.begin(), body.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') || byte == 0x7F;
  });
}

// Lines end at line feeds; each is trimmed.
std::u16string Line(std::u16string_view text, size_t index) {
  // Skips index line feeds. With too few, the line is empty: index 1 of a body without a feed
  // gives "". For "1150", LF, "11.21", LF, index 1 gives "11.21".
  for (size_t i = 0; i < index; ++i) {
    const size_t feed = text.find(u'\n');
    if (feed == std::u16string_view::npos) return {};
    text.remove_prefix(feed + 1);
  }
  return text::Trim(text.substr(0, text.find(u'\n')));
}

bool IsDecimal(std::u16string_view s) {
  // One leading sign is allowed, then at least one digit: "-12" passes, while "+" and "1.5" do
  // not.
  if (!s.empty() && (s.front() == u'-' || s.front() == u'+')) s.remove_prefix(1);
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

VersionFileResult Undecided(std::u16string line) {
  return {Verdict::Undecided, {}, {std::move(line)}};
}

}  // namespace

VersionFileResult JudgeVersionFile(const platform::HttpResponse& answer) {
  if (answer.status != kHttpOk)
    return Undecided(text::Format(kLogHttpStatus, {text::IntText(answer.status)}));
  if (answer.truncated) return Undecided(kLogTooLarge);
  if (!IsText(answer.body)) return Undecided(kLogBinary);
  const std::u16string body = text::FromUtf8(answer.body);
  if (text::Trim(body).empty()) return Undecided(kLogEmpty);

  const std::u16string build = Line(body, 0);
  VersionFileResult result;
  result.newVersion = text::Visible(Line(body, 1));
  result.log = {std::u16string(kLogInstalled) + kOwnVersionText,
                std::u16string(kLogOnServer) + result.newVersion};
  // A blank first line gives Current without any comparison of builds.
  if (build.empty()) {
    result.verdict = Verdict::Current;
    return result;
  }
  // From here on the verdict stays at its default Undecided, and the reason becomes the third log
  // line.
  if (!IsDecimal(build)) {
    result.log.push_back(text::Format(kLogNoNumber, {text::Visible(build, kQuotedNumber)}));
    return result;
  }
  const std::optional<int32_t> number = text::ParseInt(build);
  if (!number) {
    result.log.push_back(text::Format(kLogNumberTooLarge, {text::Visible(build, kQuotedNumber)}));
    return result;
  }
  // Build 1150 against kOwnBuild 1145 gives Newer; 1145 or less gives Current.
  result.verdict = *number > kOwnBuild ? Verdict::Newer : Verdict::Current;
  return result;
}

}  // namespace zn::app::update
