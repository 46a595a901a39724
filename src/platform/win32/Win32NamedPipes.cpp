/*
 * Connects to a named pipe as a client in message read mode and exchanges whole messages through
 * overlapped I/O, waiting through WaitHandlingMessages. Connect retries a busy or missing pipe
 * until its deadline. The connection owns the pipe and one manual-reset event per direction. A
 * message may arrive in several ReadFile parts: each ERROR_MORE_DATA part is appended to message_
 * until the last part completes it. A Read that times out leaves its read pending for the next
 * Read.
 */
#include "platform/win32/Win32NamedPipes.h"

#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/win32/MessageWait.h"
#include "platform/win32/Wide.h"

namespace zn::platform {

namespace {

// A server that sends more than this in one message is not speaking our protocol.
constexpr size_t kLargestMessage = 1 << 20;
constexpr uint32_t kConnectPollMs = 100;

// Errors meaning the server end has gone map to Closed; every other error is Failed.
PipeStatus StatusOfError(DWORD error) {
  switch (error) {
    case ERROR_BROKEN_PIPE:
    case ERROR_PIPE_NOT_CONNECTED:
    case ERROR_NO_DATA:
      return PipeStatus::Closed;
    default:
      return PipeStatus::Failed;
  }
}

uint32_t MillisecondsLeft(ULONGLONG deadline) {
  ULONGLONG now = GetTickCount64();
  return now >= deadline ? 0 : static_cast<uint32_t>(deadline - now);
}

class Win32PipeConnection : public PipeConnection {
 public:
  explicit Win32PipeConnection(HANDLE pipe)
      : pipe_(pipe),
        readEvent_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
        writeEvent_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
        buffer_(4096) {}

  ~Win32PipeConnection() override {
    // A pending read still uses buffer_ and readOverlapped_, so it is cancelled and waited for
    // before they are destroyed.
    if (readPending_) {
      DWORD ignored = 0;
      CancelIoEx(pipe_, &readOverlapped_);
      GetOverlappedResult(pipe_, &readOverlapped_, &ignored, TRUE);
    }
    CloseHandle(pipe_);
    CloseHandle(readEvent_);
    CloseHandle(writeEvent_);
  }

  PipeStatus Write(std::string_view bytes, uint32_t timeoutMs) override {
    OVERLAPPED overlapped{};
    overlapped.hEvent = writeEvent_;
    ResetEvent(writeEvent_);
    if (!WriteFile(pipe_, bytes.data(), static_cast<DWORD>(bytes.size()), nullptr, &overlapped) &&
        GetLastError() != ERROR_IO_PENDING)
      return StatusOfError(GetLastError());
    // On time-out the write is cancelled, and GetOverlappedResult then waits for it to end, so the
    // stack OVERLAPPED is not left in use. A cancelled write reports TimedOut.
    bool finished = WaitHandlingMessages(writeEvent_, timeoutMs);
    if (!finished) CancelIoEx(pipe_, &overlapped);
    DWORD written = 0;
    if (!GetOverlappedResult(pipe_, &overlapped, &written, TRUE)) {
      DWORD error = GetLastError();
      return error == ERROR_OPERATION_ABORTED ? PipeStatus::TimedOut : StatusOfError(error);
    }
    return written == bytes.size() ? PipeStatus::Done : PipeStatus::Failed;
  }

  PipeRead Read(uint32_t timeoutMs) override {
    ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
      if (!readPending_) {
        if (!StartRead()) return {StatusOfError(GetLastError()), {}};
      }
      // On time-out readPending_ stays true, so the next Read waits on the same operation instead
      // of starting another.
      if (!WaitHandlingMessages(readEvent_, MillisecondsLeft(deadline))) return {PipeStatus::TimedOut, {}};
      readPending_ = false;
      DWORD got = 0;
      BOOL ok = GetOverlappedResult(pipe_, &readOverlapped_, &got, FALSE);
      DWORD error = ok ? ERROR_SUCCESS : GetLastError();
      // got counts this part's bytes even when the result is ERROR_MORE_DATA, so each part is
      // appended before the result is judged.
      message_.append(buffer_.data(), got);
      if (ok) return {PipeStatus::Done, std::exchange(message_, {})};
      if (error != ERROR_MORE_DATA) return {StatusOfError(error), {}};
      // Parts keep coming until the message passes 1 MiB. E.g. 257 parts of 4096 bytes give
      // 1052672 > 1048576, which ends as Failed.
      if (message_.size() > kLargestMessage) return {PipeStatus::Failed, {}};
    }
  }

  uint32_t ServerProcessId() override {
    ULONG processId = 0;
    return GetNamedPipeServerProcessId(pipe_, &processId) ? processId : 0;
  }

 private:
  bool StartRead() {
    readOverlapped_ = {};
    readOverlapped_.hEvent = readEvent_;
    ResetEvent(readEvent_);
    if (!ReadFile(pipe_, buffer_.data(), static_cast<DWORD>(buffer_.size()), nullptr, &readOverlapped_)) {
      DWORD error = GetLastError();
      if (error != ERROR_IO_PENDING && error != ERROR_MORE_DATA) return false;
    }
    readPending_ = true;
    return true;
  }

  HANDLE pipe_;
  HANDLE readEvent_;
  HANDLE writeEvent_;
  OVERLAPPED readOverlapped_{};
  bool readPending_ = false;
  std::vector<char> buffer_;
  std::string message_;  // the parts of a message read so far
};

}  // namespace

std::unique_ptr<PipeConnection> Win32NamedPipes::Connect(std::u16string_view name, uint32_t timeoutMs) {
  std::wstring path = L"\\\\.\\pipe\\" + Wide(name);
  ULONGLONG deadline = GetTickCount64() + timeoutMs;
  for (;;) {
    // Identification level only: the server may learn who we are but cannot act as us.
    HANDLE pipe =
        CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr);
    if (pipe != INVALID_HANDLE_VALUE) {
      // Message read mode makes each ReadFile stop at a message boundary and report
      // ERROR_MORE_DATA when the buffer is smaller than the message.
      DWORD mode = PIPE_READMODE_MESSAGE;
      if (SetNamedPipeHandleState(pipe, &mode, nullptr, nullptr))
        return std::make_unique<Win32PipeConnection>(pipe);
      CloseHandle(pipe);
      return nullptr;
    }
    DWORD error = GetLastError();
    uint32_t left = MillisecondsLeft(deadline);
    // Only a busy pipe or one not yet created is retried; any other error, or an expired deadline,
    // returns nullptr.
    if (left == 0 || (error != ERROR_PIPE_BUSY && error != ERROR_FILE_NOT_FOUND)) return nullptr;
    // A busy pipe is waited on with WaitNamedPipeW, and a missing one through WaitHandlingMessages
    // with no handle. Each waits at most 100 ms per round, so the deadline is checked again often.
    if (error == ERROR_PIPE_BUSY)
      WaitNamedPipeW(path.c_str(), std::min(left, kConnectPollMs));
    else
      WaitHandlingMessages(nullptr, std::min(left, kConnectPollMs));
  }
}

std::u16string Win32NamedPipes::ProcessImagePath(uint32_t processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return {};
  std::vector<wchar_t> path(32768);
  DWORD size = static_cast<DWORD>(path.size());
  BOOL ok = QueryFullProcessImageNameW(process, 0, path.data(), &size);
  CloseHandle(process);
  return ok ? Narrow16(std::wstring_view(path.data(), size)) : std::u16string();
}

}  // namespace zn::platform
