// The live-copy client against the LVCService.exe stand-in under Wine: the real pipe, the real
// check of the program serving it, files read from the snapshots the stand-in makes.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <thread>

#include "foundation/RegistryHelpers.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "livecopy/DrivesForShadowCopyList.h"
#include "livecopy/LiveCopyClient.h"
#include "livecopy/RegisteredService.h"
#include "platform/win32/Win32NamedPipes.h"
#include "platform/win32/Win32Platform.h"
#include "support/ChildProcess.h"
#include "support/Printing.h"
#include "support/RegistrySandbox.h"
#include "support/TempFolder.h"
#include "text/Case.h"
#include "text/Utf.h"

namespace zn::livecopy {
namespace {

// Polls every 50 ms for up to ten seconds and returns false once the deadline has passed with done
// still false.
bool Eventually(const std::function<bool()>& done) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

std::u16string Quoted(std::u16string_view path) {
  std::u16string quoted(1, u'"');
  quoted.append(path);
  quoted.push_back(u'"');
  return quoted;
}

class Win32LiveCopy : public testing::Test {
 protected:
  // A zero-timeout WaitNamedPipeW fails when no server instance exists, so this refuses to start
  // while a process from an earlier test still holds the pipe.
  void SetUp() override {
    ASSERT_FALSE(WaitNamedPipeW(L"\\\\.\\pipe\\PipeLVC", 0)) << "a stand-in of an earlier test still serves";
    Register(service_);
    foundation::SettingsStore(platform_).WriteSettingBool(foundation::keys::kNoOutlookControl, true);
  }

  // Ends the started process and waits up to ten seconds so that the next SetUp finds the pipe
  // gone.
  void TearDown() override {
    if (!processId_) return;
    platform_.processControl.Terminate(processId_);
    platform_.processControl.WaitForExit(processId_, 10000);
  }

  void Register(const std::u16string& program) {
    foundation::RegistryHelpers(platform_.registry, platform_.system)
        .WriteString(foundation::kRootLocalMachine, kServiceKey, u"ImagePath",
                     Quoted(program) + u" /service");
  }

  // Starts the built program hidden, with its log and snapshot folder inside tmp_, and returns
  // once the pipe can be waited for.
  void StartService(const std::u16string& arguments) {
    std::u16string command = Quoted(service_) + u" /log:" + Quoted(log_) + u" /snapshot:" +
                             Quoted(tmp_ / u"snap") + u" " + arguments;
    ASSERT_GE(platform_.processes.Run(command, platform::kSwHide, false, &processId_), 0);
    ASSERT_TRUE(Eventually([] { return WaitNamedPipeW(L"\\\\.\\pipe\\PipeLVC", 0) != FALSE; }));
  }

  // The log lists one received command per line, as the expected text in the first test shows.
  std::string Log() {
    std::string bytes;
    platform_.files.ReadAll(log_, bytes);
    return bytes;
  }

  // Order matters: tmp_ comes before log_, which is built from it, and platform_ and pipes_ come
  // before client_, which holds them.
  test::RegistrySandbox sandbox_;
  test::TempFolder tmp_;
  platform::Win32Adapters adapters_;
  platform::Platform platform_ = adapters_.Bind();
  platform::Win32NamedPipes pipes_;
  std::vector<std::u16string> report_;
  LiveCopyClient client_{platform_, pipes_, [this](const std::u16string& line) { report_.push_back(line); }};
  std::u16string service_ = test::BuiltProgram(u"tests\\doubles\\LiveCopy\\LVCService.exe");
  std::u16string log_ = tmp_ / u"service.log";
  uint32_t processId_ = 0;
};

TEST_F(Win32LiveCopy, FilesAreReadFromTheShadowCopyWhichIsDeletedAtTheEnd) {
  const std::u16string pst = tmp_ / u"Outlook-Dateien\\Outlook.pst";
  platform_.files.MakeFolders(tmp_ / u"Outlook-Dateien");
  platform_.files.WriteAll(pst, "!BDN data file");
  StartService(u"/file:" + Quoted(pst));

  ASSERT_TRUE(client_.InUse());
  ASSERT_TRUE(client_.Connect());
  ASSERT_EQ(client_.CheckBitness(), BitnessResult::Matches);
  std::vector<std::u16string> drives = DrivesForShadowCopyList(pst.substr(0, 2), {pst});
  ASSERT_EQ(client_.CreateShadowCopies(drives), ShadowResult::Created);
  ASSERT_EQ(client_.Table().Rows().size(), 1u);

  std::u16string shadowed = client_.PathToRead(pst);
  ASSERT_NE(shadowed, pst);
  EXPECT_TRUE(shadowed.starts_with(u"\\\\?\\")) << test::PrintToString(shadowed);
  std::string bytes;
  platform_.files.ReadAll(shadowed, bytes);
  EXPECT_EQ(bytes, "!BDN data file");
  EXPECT_TRUE(text::EqualsNoCase(client_.OriginalPathOf(shadowed), pst));

  client_.Finish();
  EXPECT_TRUE(Eventually([&] { return !platform_.files.FileExists(shadowed); }));
  std::string expected =
      "getBitVersion\ncreateShadowCopy#" + text::ToUtf8(drives[0]) + ";\ndeleteShadowCopy\n";
  EXPECT_TRUE(Eventually([&] { return Log() == expected; })) << Log();
  EXPECT_TRUE(report_.empty());
}

// The server answers with the 32-bit version.
TEST_F(Win32LiveCopy, ServiceOfTheOtherBitness) {
  StartService(u"/bits:32");
  ASSERT_TRUE(client_.Connect());
  EXPECT_EQ(client_.CheckBitness(), BitnessResult::WrongBitness);
}

// A server that reads but never answers leaves the connection open and nothing reported.
TEST_F(Win32LiveCopy, ServiceThatDoesNotAnswer) {
  StartService(u"/silent");
  ASSERT_TRUE(client_.Connect());
  EXPECT_EQ(client_.CheckBitness(), BitnessResult::NoAnswer);
  EXPECT_TRUE(client_.Connected());
  EXPECT_TRUE(report_.empty());
}

TEST_F(Win32LiveCopy, ServiceThatCannotMakeShadowCopies) {
  StartService(u"/fail");
  ASSERT_TRUE(client_.Connect());
  EXPECT_EQ(client_.CreateShadowCopies({u"C:\\"}), ShadowResult::Failed);
  EXPECT_TRUE(client_.Table().Empty());
}

// The loss of the connection is reported exactly once.
TEST_F(Win32LiveCopy, ServiceThatDropsTheConnection) {
  StartService(u"/close");
  ASSERT_TRUE(client_.Connect());
  EXPECT_EQ(client_.CheckBitness(), BitnessResult::NoAnswer);
  EXPECT_FALSE(client_.Connected());
  EXPECT_EQ(report_, std::vector<std::u16string>{u"Verbindung zum Service verloren!"});
}

// The registered copy exists, so the client is in use, but the pipe is served by the original
// build; the report names that program and the empty log shows no command was sent.
TEST_F(Win32LiveCopy, PipeServedByAnotherProgramThanTheRegisteredService) {
  const std::u16string registered = tmp_ / u"LVC\\LVCService.exe";
  platform_.files.MakeFolders(tmp_ / u"LVC");
  ASSERT_TRUE(platform_.files.CopyTo(service_, registered, true));
  Register(registered);
  StartService(u"");

  ASSERT_TRUE(client_.InUse());
  EXPECT_FALSE(client_.Connect());
  ASSERT_EQ(report_.size(), 1u);
  EXPECT_NE(text::FindNoCase(report_[0], u"(Programm: " + service_ + u")"), std::u16string::npos)
      << test::PrintToString(report_[0]);
  EXPECT_EQ(Log(), "");
}

// Without a running server Connect fails and reports nothing.
TEST_F(Win32LiveCopy, NoServiceRunning) {
  EXPECT_FALSE(client_.Connect());
  EXPECT_TRUE(report_.empty());
}

}  // namespace
}  // namespace zn::livecopy
