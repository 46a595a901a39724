#include "livecopy/LiveCopyClient.h"

#include "foundation/Paths.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "livecopy/Messages.h"
#include "livecopy/RegisteredService.h"
#include "livecopy/WireText.h"

namespace zn::livecopy {

namespace {

constexpr char16_t kGetBitVersion[] = u"getBitVersion";
constexpr char16_t kCreateShadowCopy[] = u"createShadowCopy";
constexpr char16_t kShadowCopySuccess[] = u"createShadowCopySuccess";
constexpr char16_t kShadowCopyFailed[] = u"createShadowCopyFailed";
constexpr char16_t kDeleteShadowCopy[] = u"deleteShadowCopy";
constexpr uint32_t kSecondMs = 1000;

}  // namespace

LiveCopyClient::LiveCopyClient(platform::Platform& platform, platform::NamedPipes& pipes, ReportLine report,
                               ClientTimings timings)
    : platform_(platform), pipes_(pipes), report_(std::move(report)), timings_(timings) {}

LiveCopyClient::~LiveCopyClient() = default;

bool LiveCopyClient::InUse() {
  if (!foundation::SettingsStore(platform_).ReadSettingBool(foundation::keys::kNoOutlookControl))
    return false;
  return LiveCopyServiceInstalled(platform_);
}

bool LiveCopyClient::Connect() {
  if (connection_) return true;
  std::unique_ptr<platform::PipeConnection> connection = pipes_.Connect(kPipeName, timings_.connectMs);
  if (!connection) return false;
  uint32_t serverId = connection->ServerProcessId();
  std::u16string serverProgram = serverId ? pipes_.ProcessImagePath(serverId) : std::u16string();
  if (!IsRegisteredServiceProgram(platform_, serverProgram)) {
    report_(messages::ForeignServer(serverProgram));
    return false;
  }
  connection_ = std::move(connection);
  return true;
}

void LiveCopyClient::Disconnect() {
  connection_.reset();
}

int LiveCopyClient::WindowsBits() {
  return sizeof(void*) == 8 || platform_.system.IsWow64() ? 64 : 32;
}

BitnessResult LiveCopyClient::CheckBitness(const StopCheck& stop) {
  std::vector<std::u16string> answer;
  if (!Send(kGetBitVersion) ||
      AwaitAnswer({kGetBitVersion}, timings_.answerSeconds, stop, answer) != Wait::Answered)
    return BitnessResult::NoAnswer;
  bool matches = answer.size() > 1 && answer[1] == (WindowsBits() == 64 ? u"64" : u"32");
  return matches ? BitnessResult::Matches : BitnessResult::WrongBitness;
}

ShadowResult LiveCopyClient::CreateShadowCopies(const std::vector<std::u16string>& driveRoots,
                                                const StopCheck& stop) {
  table_ = {};
  std::u16string command = std::u16string(kCreateShadowCopy) + u"#";
  for (const std::u16string& root : driveRoots) command += root + u";";
  if (!Send(command)) return ShadowResult::NoAnswer;
  std::vector<std::u16string> answer;
  switch (AwaitAnswer({kShadowCopySuccess, kShadowCopyFailed}, timings_.shadowCopySeconds, stop, answer)) {
    case Wait::NoAnswer:
      return ShadowResult::NoAnswer;
    case Wait::Stopped:
      return ShadowResult::Stopped;
    case Wait::Answered:
      break;
  }
  if (answer[0] == kShadowCopyFailed) return ShadowResult::Failed;
  table_ =
      ShadowDriveTable::FromItems(answer.size() > 1 ? std::u16string_view(answer[1]) : std::u16string_view());
  return ShadowResult::Created;
}

std::u16string LiveCopyClient::PathToRead(std::u16string_view path) {
  std::u16string shadow = table_.ShadowPathOf(path);
  if (!shadow.empty() && platform_.files.FileExists(shadow)) return shadow;
  return std::u16string(path);
}

std::u16string LiveCopyClient::OriginalPathOf(std::u16string_view name) const {
  std::u16string original = table_.OriginalPathOf(name);
  return original.empty() ? std::u16string(name) : original;
}

void LiveCopyClient::Finish() {
  for (size_t row = 0; row < table_.Rows().size() && connection_; ++row) Send(kDeleteShadowCopy);
  table_ = {};
  Disconnect();
}

bool LiveCopyClient::Send(std::u16string_view command) {
  if (!connection_) {
    report_(messages::CommandNotSent(command));
    return false;
  }
  platform::PipeStatus status = connection_->Write(EncodeWireText(command), timings_.writeMs);
  if (status == platform::PipeStatus::Done) return true;
  report_(messages::CommandNotSent(command));
  if (status == platform::PipeStatus::Closed) ConnectionLost();
  return false;
}

LiveCopyClient::Wait LiveCopyClient::AwaitAnswer(const std::vector<std::u16string_view>& names,
                                                 uint32_t seconds, const StopCheck& stop,
                                                 std::vector<std::u16string>& answer) {
  // Each pass takes at most a second. A message that answers something else counts as a second
  // too, so that a talkative server cannot keep the wait open.
  for (uint32_t pass = 0; pass < seconds; ++pass) {
    if (stop && stop()) return Wait::Stopped;
    platform::PipeRead read = connection_->Read(kSecondMs);
    if (read.status == platform::PipeStatus::TimedOut) continue;
    if (read.status != platform::PipeStatus::Done) {
      ConnectionLost();
      return Wait::NoAnswer;
    }
    std::optional<std::u16string> text = DecodeWireText(read.bytes);
    if (!text) continue;
    std::vector<std::u16string> fields = foundation::SplitText(*text, u"#");
    if (fields.empty()) continue;
    for (std::u16string_view name : names) {
      if (fields[0] != name) continue;
      answer = std::move(fields);
      return Wait::Answered;
    }
  }
  return Wait::NoAnswer;
}

void LiveCopyClient::ConnectionLost() {
  report_(messages::kConnectionLost);
  Disconnect();
}

}  // namespace zn::livecopy
