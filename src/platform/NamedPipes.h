#pragma once
// Client ends of local named pipes in message mode, and who serves them. Waits keep handling the
// calling thread's window messages, so that a window of the caller stays responsive.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zn::platform {

enum class PipeStatus {
  Done,      // the message was written / one whole message was read
  TimedOut,  // nothing yet; a read stays pending and the next Read goes on waiting for it
  Closed,    // the server closed its end
  Failed,    // any other error
};

struct PipeRead {
  PipeStatus status = PipeStatus::Failed;
  std::string bytes;  // the message, when status is Done
};

class PipeConnection {
 public:
  virtual ~PipeConnection() = default;
  // Writes one message; gives up after timeoutMs when the server does not take it.
  virtual PipeStatus Write(std::string_view bytes, uint32_t timeoutMs) = 0;
  // Waits up to timeoutMs for the next whole message.
  virtual PipeRead Read(uint32_t timeoutMs) = 0;
  // The process id of the server end; 0 when it cannot be told.
  virtual uint32_t ServerProcessId() = 0;
};

class NamedPipes {
 public:
  virtual ~NamedPipes() = default;
  // Connects to the local pipe \\.\pipe\<name>, waiting up to timeoutMs for a server instance to
  // be free; nullptr when none serves within that time.
  virtual std::unique_ptr<PipeConnection> Connect(std::u16string_view name, uint32_t timeoutMs) = 0;
  // The full path of a running process's program file; empty when it cannot be read.
  virtual std::u16string ProcessImagePath(uint32_t processId) = 0;
};

}  // namespace zn::platform
