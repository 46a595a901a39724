/*
 * Stands in for named pipes without any real pipe: Connect hands out a connection only for the
 * served name, each Write decodes its bytes, records them and asks the script for replies, and
 * Read returns queued replies first, then Closed once the script closed the server end, otherwise
 * an immediate timeout. Connections count themselves in openConnections while alive.
 */
#include "support/ScriptedPipes.h"

#include <deque>

namespace zn::test {

namespace {

// Reads bytes as UTF-16LE pairs, low byte first; an odd last byte is dropped, so the bytes 41 00
// 42 give u"AB".
std::u16string Decode(std::string_view bytes) {
  std::u16string text;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                         (static_cast<unsigned char>(bytes[i + 1]) << 8)));
  return text;
}

// The inverse of Decode: u'Ж' (0x0416) becomes the bytes 16 04.
std::string Encode(std::u16string_view text) {
  std::string bytes;
  for (char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

class ScriptedConnection : public platform::PipeConnection {
 public:
  explicit ScriptedConnection(ScriptedPipes& pipes) : pipes_(pipes) { ++pipes_.openConnections; }
  ~ScriptedConnection() override { --pipes_.openConnections; }

  platform::PipeStatus Write(std::string_view bytes, uint32_t) override {
    if (closed_) return platform::PipeStatus::Closed;
    // A forced write status is returned before the message is recorded, so received holds only
    // messages that got through.
    if (pipes_.writeStatus != platform::PipeStatus::Done) return pipes_.writeStatus;
    std::u16string message = Decode(bytes);
    pipes_.received.push_back(message);
    if (!pipes_.script) return platform::PipeStatus::Done;
    ScriptedPipes::Reply reply = pipes_.script(message);
    for (const std::u16string& text : reply.messages) queued_.push_back(Encode(text));
    // Replies are queued before the close takes effect, so a client still reads them and only sees
    // Closed afterwards.
    closed_ = reply.close;
    return platform::PipeStatus::Done;
  }

  // Reads never block, so the timeout is only recorded, and only when nothing is queued and the
  // server end is still open.
  platform::PipeRead Read(uint32_t timeoutMs) override {
    if (!queued_.empty()) {
      std::string bytes = std::move(queued_.front());
      queued_.pop_front();
      return {platform::PipeStatus::Done, std::move(bytes)};
    }
    if (closed_) return {platform::PipeStatus::Closed, {}};
    pipes_.readTimeouts.push_back(timeoutMs);
    return {platform::PipeStatus::TimedOut, {}};
  }

  uint32_t ServerProcessId() override { return pipes_.serverProcessId; }

 private:
  ScriptedPipes& pipes_;
  std::deque<std::string> queued_;
  bool closed_ = false;
};

}  // namespace

std::unique_ptr<platform::PipeConnection> ScriptedPipes::Connect(std::u16string_view name,
                                                                 uint32_t timeoutMs) {
  // Every attempt's timeout is recorded, also for a refused connection.
  connectTimeouts.push_back(timeoutMs);
  // The name must match exactly, case included; otherwise, or while not serving, there is no
  // connection.
  if (!serving || name != pipeName) return nullptr;
  return std::make_unique<ScriptedConnection>(*this);
}

std::u16string ScriptedPipes::ProcessImagePath(uint32_t processId) {
  auto found = programs.find(processId);
  // An unknown process id gives an empty path.
  return found == programs.end() ? std::u16string() : found->second;
}

}  // namespace zn::test
