#pragma once
// Named pipes in memory: one server whose replies to each written message come from a script.
// Reads never wait: when no reply is queued they time out at once and note the time they were
// given, so tests see how long a client would have waited.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/NamedPipes.h"

namespace zn::test {

class ScriptedPipes : public platform::NamedPipes {
 public:
  struct Reply {
    std::vector<std::u16string> messages;  // sent back as UTF-16LE messages
    bool close = false;                    // the server closes its end afterwards
  };

  std::u16string pipeName = u"PipeLVC";  // the only pipe served
  bool serving = true;
  uint32_t serverProcessId = 4242;  // 0: the server cannot be told
  std::map<uint32_t, std::u16string> programs{{4242, u"C:\\Program Files\\LVC\\LVCService.exe"}};
  std::function<Reply(const std::u16string& message)> script;
  platform::PipeStatus writeStatus = platform::PipeStatus::Done;  // what every write reports

  // What happened.
  std::vector<std::u16string> received;  // the messages written, decoded
  std::vector<uint32_t> connectTimeouts;
  std::vector<uint32_t> readTimeouts;  // of reads that timed out
  int openConnections = 0;

  std::unique_ptr<platform::PipeConnection> Connect(std::u16string_view name, uint32_t timeoutMs) override;
  std::u16string ProcessImagePath(uint32_t processId) override;
};

}  // namespace zn::test
