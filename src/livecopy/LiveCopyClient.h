#pragma once
// The client of the maker's live-copy service (LVCService, "Live Volume Courier"), which makes
// volume shadow copies so that data files a running Outlook keeps open can be read.
//
// It talks over the local named pipe "PipeLVC" in message mode; every command and every answer
// is one message of UTF-16 text (docs/livecopy.md). Before any answer is used, the program serving
// the pipe must be the program registered for the service LVCService; another server is treated
// like no service at all.
//
// A backup run uses it like this:
//   if (client.InUse()) {
//     client.Connect()                          false: no service (run stops, services console)
//     client.CheckBitness(stop)                 NoAnswer / WrongBitness: run stops
//     client.CreateShadowCopies(DrivesForShadowCopyList(systemDrive, paths), stop)   (its own header)
//     ... read each file through client.PathToRead(path), store it under its original name
//         (OriginalPathOf maps a name that holds a shadow path back) ...
//     client.Finish()                           deletes the shadow copies, disconnects
//   }
// Everything runs on the calling (user-interface) thread: the waits for answers keep handling its
// window messages and look at the stop check once a second. Lost connections and failed writes
// become report lines.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "livecopy/ShadowDriveTable.h"
#include "platform/NamedPipes.h"
#include "platform/Platform.h"

namespace zn::livecopy {

inline constexpr char16_t kPipeName[] = u"PipeLVC";

struct ClientTimings {
  uint32_t connectMs = 2000;         // waiting for the pipe
  uint32_t writeMs = 3000;           // waiting for the service to take a command
  uint32_t answerSeconds = 3;        // waiting for an answer
  uint32_t shadowCopySeconds = 600;  // waiting for the shadow copies, which take a while
};

using ReportLine = std::function<void(const std::u16string& line)>;
// True when the user has cancelled the run; an empty check never cancels.
using StopCheck = std::function<bool()>;

enum class BitnessResult { Matches, WrongBitness, NoAnswer };
// NoAnswer also stands for a command that could not be sent or a connection lost meanwhile.
enum class ShadowResult { Created, Failed, NoAnswer, Stopped };

class LiveCopyClient {
 public:
  LiveCopyClient(platform::Platform& platform, platform::NamedPipes& pipes, ReportLine report,
                 ClientTimings timings = {});
  ~LiveCopyClient();
  LiveCopyClient(const LiveCopyClient&) = delete;
  LiveCopyClient& operator=(const LiveCopyClient&) = delete;

  // Backups go through the service: the setting ZNnoOutlookControl is on and the service is
  // registered with a program file that exists. Whether it runs shows when connecting.
  bool InUse();

  // Connects to the pipe unless connected (waits up to 2 s) and checks who serves it. False
  // when no service answers or another program serves the pipe (reported).
  bool Connect();
  bool Connected() const { return connection_ != nullptr; }
  void Disconnect();

  // Asks the service for its bitness, which must be that of Windows.
  BitnessResult CheckBitness(const StopCheck& stop = {});
  // 64 or 32: the bitness of Windows, for the run's messages.
  int WindowsBits();

  // Asks for shadow copies of the drive roots ("C:\") and fills the table from the answer.
  ShadowResult CreateShadowCopies(const std::vector<std::u16string>& driveRoots, const StopCheck& stop = {});
  const ShadowDriveTable& Table() const { return table_; }

  // The path on the shadow copy of its drive when the file exists there, else the path itself.
  std::u16string PathToRead(std::u16string_view path);
  // A name that holds a shadow path, mapped back to the original drive; other names as given.
  std::u16string OriginalPathOf(std::u16string_view name) const;

  // Tells the service to delete the shadow copies (one "deleteShadowCopy" per table row),
  // empties the table and disconnects.
  void Finish();

 private:
  enum class Wait { Answered, NoAnswer, Stopped };
  bool Send(std::u16string_view command);
  // Waits for an answer whose first field is one of the names; answer holds its fields.
  Wait AwaitAnswer(const std::vector<std::u16string_view>& names, uint32_t seconds, const StopCheck& stop,
                   std::vector<std::u16string>& answer);
  void ConnectionLost();

  platform::Platform& platform_;
  platform::NamedPipes& pipes_;
  ReportLine report_;
  ClientTimings timings_;
  std::unique_ptr<platform::PipeConnection> connection_;
  ShadowDriveTable table_;
};

}  // namespace zn::livecopy
