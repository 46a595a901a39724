// The live-copy client against a scripted pipe server: commands on the wire, answers, time-outs,
// lost connections, the check of the program serving the pipe and the shadow table.
#include <gtest/gtest.h>

#include "foundation/RegistryHelpers.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "livecopy/LiveCopyClient.h"
#include "livecopy/RegisteredService.h"
#include "support/FakePlatform.h"
#include "support/Printing.h"
#include "support/ScriptedPipes.h"

namespace zn::livecopy {
namespace {

using Reply = test::ScriptedPipes::Reply;

// The program the fixture registers and creates as a file; both the installed check and the check
// of the program serving the pipe compare against it.
constexpr char16_t kServiceProgram[] = u"C:\\Program Files\\LVC\\LVCService.exe";
// ShadowCopy1 is a prefix of ShadowCopy12, so a lookup by prefix alone would map paths of one copy
// to the other.
constexpr char16_t kShadow1[] = u"\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy1\\";
constexpr char16_t kShadow12[] = u"\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy12\\";

// Each test starts with the service registered, its program file present, the kNoOutlookControl
// setting on and every message sent to the pipe answered by Answer.
class ClientTest : public testing::Test {
 protected:
  ClientTest() {
    Register(u"\"C:\\Program Files\\LVC\\LVCService.exe\" -service");
    fake_.files.AddFile(kServiceProgram, "MZ");
    foundation::SettingsStore(fake_.platform).WriteSettingBool(foundation::keys::kNoOutlookControl, true);
    pipes_.script = [this](const std::u16string& message) { return Answer(message); };
  }

  void Register(std::u16string_view imagePath) {
    foundation::RegistryHelpers(fake_.registry, fake_.system)
        .WriteString(foundation::kRootLocalMachine, kServiceKey, u"ImagePath", imagePath);
  }

  // A well-behaved 64-bit service with shadow copies of C: and D:.
  Reply Answer(const std::u16string& message) {
    // Only the exact text "getBitVersion" gets an answer here, whatever bitAnswer_ holds; every
    // createShadowCopy request gets the same C: and D: table whatever drives it names, and
    // deleteShadowCopy gets no reply.
    if (message == u"getBitVersion") return {{bitAnswer_}};
    if (message.starts_with(u"createShadowCopy#"))
      return {{u"createShadowCopySuccess#C:\\=" + std::u16string(kShadow1) + u";D:\\=" + kShadow12 + u";"}};
    return {};
  }

  // True from the (stopAfter_ + 1)th call on: with stopAfter_ 5, calls one to five return false
  // and the sixth returns true.
  bool Stop() { return ++stopChecks_ > stopAfter_; }

  test::FakePlatform fake_;
  test::ScriptedPipes pipes_;
  std::vector<std::u16string> report_;
  // Declared after fake_ and pipes_ so that both exist when the client is built; every line it
  // reports goes into report_.
  LiveCopyClient client_{fake_.platform, pipes_,
                         [this](const std::u16string& line) { report_.push_back(line); }};
  std::u16string bitAnswer_ = u"getBitVersion#64";
  int stopChecks_ = 0;
  // Larger than the 600 waits of a shadow-copy request, so by default the stop callback never ends
  // a wait.
  int stopAfter_ = 1000;
};

TEST_F(ClientTest, NormalRunSendsTheCommandsAndDeletesEveryShadowCopyAtTheEnd) {
  ASSERT_TRUE(client_.InUse());
  ASSERT_TRUE(client_.Connect());
  // One connect attempt that waits 2000 ms for the pipe.
  EXPECT_EQ(pipes_.connectTimeouts, std::vector<uint32_t>{2000});
  EXPECT_EQ(client_.CheckBitness(), BitnessResult::Matches);
  EXPECT_EQ(client_.CreateShadowCopies({u"C:\\", u"D:\\"}), ShadowResult::Created);
  ASSERT_EQ(client_.Table().Rows().size(), 2u);
  EXPECT_EQ(client_.Table().Rows()[1].drive, u"D:\\");
  // The device path is the shadow path without its leading "\\?\" prefix.
  EXPECT_EQ(client_.Table().Rows()[1].devicePath, u"GLOBALROOT\\Device\\HarddiskVolumeShadowCopy12\\");

  client_.Finish();
  // One deleteShadowCopy goes out for each of the two table rows; Finish then empties the table
  // and closes the pipe.
  EXPECT_EQ(pipes_.received, (std::vector<std::u16string>{u"getBitVersion", u"createShadowCopy#C:\\;D:\\;",
                                                          u"deleteShadowCopy", u"deleteShadowCopy"}));
  EXPECT_TRUE(client_.Table().Empty());
  EXPECT_FALSE(client_.Connected());
  EXPECT_EQ(pipes_.openConnections, 0);
  EXPECT_TRUE(report_.empty());
}

// The second Connect finds the pipe already open and does not wait for it again.
TEST_F(ClientTest, ConnectUsesTheOpenPipe) {
  ASSERT_TRUE(client_.Connect());
  ASSERT_TRUE(client_.Connect());
  EXPECT_EQ(pipes_.connectTimeouts.size(), 1u);
}

// A pipe that nobody serves is not reported, only refused.
TEST_F(ClientTest, NoServerIsNoConnection) {
  pipes_.serving = false;
  EXPECT_FALSE(client_.Connect());
  EXPECT_TRUE(report_.empty());
}

TEST_F(ClientTest, BitnessAnswers) {
  struct Case {
    const char16_t* answer;
    BitnessResult result;
  };
  // Only "#64" exactly counts as a match; a missing number or anything after it counts as the
  // wrong bitness.
  for (const Case& c : {Case{u"getBitVersion#64", BitnessResult::Matches},
                        Case{u"getBitVersion#32", BitnessResult::WrongBitness},
                        Case{u"getBitVersion", BitnessResult::WrongBitness},
                        Case{u"getBitVersion#64bit", BitnessResult::WrongBitness}}) {
    bitAnswer_ = c.answer;
    ASSERT_TRUE(client_.Connect());
    EXPECT_EQ(client_.CheckBitness(), c.result) << test::PrintToString(c.answer);
  }
}

// Three waits of 1000 ms each, three seconds in all, then NoAnswer with nothing reported.
TEST_F(ClientTest, NoAnswerWithinThreeSeconds) {
  pipes_.script = [](const std::u16string&) { return Reply{}; };
  ASSERT_TRUE(client_.Connect());
  EXPECT_EQ(client_.CheckBitness(), BitnessResult::NoAnswer);
  EXPECT_EQ(pipes_.readTimeouts, (std::vector<uint32_t>{1000, 1000, 1000}));
  EXPECT_TRUE(report_.empty());
}

TEST_F(ClientTest, AnswersToOtherCommandsAreNotTaken) {
  pipes_.script = [](const std::u16string&) {
    return Reply{{u"createShadowCopySuccess#C:\\=X:\\;", u"getBitVersion#64"}};
  };
  ASSERT_TRUE(client_.Connect());
  EXPECT_EQ(client_.CheckBitness(), BitnessResult::Matches);

  // Messages that answer nothing use up the wait like silence does.
  pipes_.script = [](const std::u16string&) {
    // Each "hello" uses up one of the three 1000 ms reads, so the matching fourth line is never
    // read.
    return Reply{{u"hello", u"hello", u"hello", u"getBitVersion#64"}};
  };
  EXPECT_EQ(client_.CheckBitness(), BitnessResult::NoAnswer);
}

TEST_F(ClientTest, ServerClosingWhileWaitedForIsReportedOnce) {
  // The reply closes the pipe; the loss is reported once, and the later request on the closed
  // client is only reported as not sent.
  pipes_.script = [](const std::u16string&) { return Reply{{}, true}; };
  ASSERT_TRUE(client_.Connect());
  EXPECT_EQ(client_.CheckBitness(), BitnessResult::NoAnswer);
  EXPECT_FALSE(client_.Connected());
  EXPECT_EQ(client_.CreateShadowCopies({u"C:\\"}), ShadowResult::NoAnswer);
  EXPECT_EQ(report_,
            (std::vector<std::u16string>{
                u"Verbindung zum Service verloren!",
                u"Der Befehl \"createShadowCopy#C:\\;\" konnte nicht an den Live Volume Courier Service "
                u"gesendet werden."}));
}

// A failed write keeps the connection and starts no read; a closed pipe is reported as not sent
// and as a lost connection, and the client disconnects.
TEST_F(ClientTest, FailedWritesAreReportedAndCountAsNotSent) {
  ASSERT_TRUE(client_.Connect());
  pipes_.writeStatus = platform::PipeStatus::Failed;
  EXPECT_EQ(client_.CheckBitness(), BitnessResult::NoAnswer);
  EXPECT_TRUE(pipes_.readTimeouts.empty());
  EXPECT_TRUE(client_.Connected());
  pipes_.writeStatus = platform::PipeStatus::Closed;
  EXPECT_EQ(client_.CheckBitness(), BitnessResult::NoAnswer);
  EXPECT_FALSE(client_.Connected());
  const std::u16string notSent =
      u"Der Befehl \"getBitVersion\" konnte nicht an den Live Volume Courier Service gesendet werden.";
  EXPECT_EQ(report_, (std::vector<std::u16string>{notSent, notSent, u"Verbindung zum Service verloren!"}));
}

// With no rows in the table, Finish sends no deleteShadowCopy.
TEST_F(ClientTest, ShadowCopyFailureLeavesTheTableEmpty) {
  pipes_.script = [](const std::u16string&) { return Reply{{u"createShadowCopyFailed#VSS"}}; };
  ASSERT_TRUE(client_.Connect());
  EXPECT_EQ(client_.CreateShadowCopies({u"C:\\"}), ShadowResult::Failed);
  EXPECT_TRUE(client_.Table().Empty());
  client_.Finish();
  EXPECT_EQ(pipes_.received, std::vector<std::u16string>{u"createShadowCopy#C:\\;"});
}

// Without the stop callback a shadow-copy request waits 600 reads against three for a plain
// answer; with it the callback is asked before each read and ends the wait after five.
TEST_F(ClientTest, ShadowCopiesAreWaitedForLongerThanAnswersAndUntilStopped) {
  pipes_.script = [](const std::u16string&) { return Reply{}; };
  ASSERT_TRUE(client_.Connect());
  EXPECT_EQ(client_.CreateShadowCopies({u"C:\\"}), ShadowResult::NoAnswer);
  EXPECT_EQ(pipes_.readTimeouts.size(), 600u);

  pipes_.readTimeouts.clear();
  stopAfter_ = 5;
  EXPECT_EQ(client_.CreateShadowCopies({u"C:\\"}, [this] { return Stop(); }), ShadowResult::Stopped);
  EXPECT_EQ(pipes_.readTimeouts.size(), 5u);
}

// PathToRead gives the shadow path only for a file that exists in the shadow copy, matching the
// drive letter in any case; a missing file or a drive outside the table gives the path back
// unchanged.
TEST_F(ClientTest, FilesAreReadFromTheShadowCopyWhenTheyAreThere) {
  ASSERT_TRUE(client_.Connect());
  ASSERT_EQ(client_.CreateShadowCopies({u"C:\\", u"D:\\"}), ShadowResult::Created);
  const std::u16string shadowed = std::u16string(kShadow1) + u"Users\\Anna\\Outlook.pst";
  fake_.files.AddFile(shadowed, "PST");

  EXPECT_EQ(client_.PathToRead(u"c:\\Users\\Anna\\Outlook.pst"), shadowed);
  EXPECT_EQ(client_.PathToRead(u"C:\\Users\\Anna\\new.pst"), u"C:\\Users\\Anna\\new.pst");
  EXPECT_EQ(client_.PathToRead(u"E:\\Archiv.pst"), u"E:\\Archiv.pst");
  // OriginalPathOf takes device paths with or without "\\?\" and returns other paths unchanged.
  EXPECT_EQ(client_.OriginalPathOf(u"GLOBALROOT\\Device\\HarddiskVolumeShadowCopy12\\Daten\\a.pst"),
            u"D:\\Daten\\a.pst");
  EXPECT_EQ(client_.OriginalPathOf(u"\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy1\\x.pst"),
            u"C:\\x.pst");
  EXPECT_EQ(client_.OriginalPathOf(u"C:\\Users\\Anna\\Outlook.pst"), u"C:\\Users\\Anna\\Outlook.pst");
}

// The check of who serves the pipe.
class PeerTest : public ClientTest {};

// Process 4242 runs a program other than the registered one, so Connect closes the pipe before
// sending anything and reports the program it found.
TEST_F(PeerTest, AnotherProgramServingThePipeIsTreatedAsNoService) {
  pipes_.programs[4242] = u"C:\\Users\\Anna\\AppData\\Local\\Temp\\evil.exe";
  EXPECT_FALSE(client_.Connect());
  EXPECT_FALSE(client_.Connected());
  EXPECT_EQ(pipes_.openConnections, 0);
  EXPECT_TRUE(pipes_.received.empty());
  EXPECT_EQ(report_,
            std::vector<std::u16string>{
                u"Der Kanal PipeLVC wird nicht vom registrierten Live Volume Courier Service bedient "
                u"(Programm: C:\\Users\\Anna\\AppData\\Local\\Temp\\evil.exe). Die Verbindung wurde "
                u"getrennt, es werden keine Schattenkopien verwendet."});
}

// Process id 0, and an id with no known program, both count as not the registered service and are
// reported with an unknown program.
TEST_F(PeerTest, AServerThatCannotBeToldIsNotTrusted) {
  pipes_.serverProcessId = 0;
  EXPECT_FALSE(client_.Connect());
  pipes_.serverProcessId = 77;  // gone before its program could be read
  EXPECT_FALSE(client_.Connect());
  EXPECT_EQ(report_.size(), 2u);
  EXPECT_NE(report_[1].find(u"(Programm: unbekannt)"), std::u16string::npos);
}

// Without the service key the client is not in use and connects to nothing.
TEST_F(PeerTest, NoRegisteredServiceTrustsNoServer) {
  foundation::RegistryHelpers(fake_.registry, fake_.system)
      .DeleteKeyTree(foundation::kRootLocalMachine, kServiceKey);
  EXPECT_FALSE(client_.InUse());
  EXPECT_FALSE(client_.Connect());
}

TEST_F(PeerTest, TheRegisteredImagePathIsReadLikeWindowsReadsIt) {
  fake_.system.environment[u"PROGRAMFILES"] = u"C:\\Program Files";
  for (const char16_t* imagePath :
       {u"\"C:\\Program Files\\LVC\\LVCService.exe\"", u"C:\\Program Files\\LVC\\LVCService.exe",
        u"c:\\program files\\lvc\\lvcservice.EXE -start", u"\"%ProgramFiles%\\LVC\\LVCService.exe\" /service",
        u"\\??\\C:\\Program Files\\LVC\\LVCService.exe", u"  C:\\Program Files\\LVC\\LVCService.exe  "}) {
    Register(imagePath);
    EXPECT_TRUE(client_.Connect()) << test::PrintToString(imagePath);
    // Disconnecting makes the next Connect check the program again under the new registration.
    client_.Disconnect();
  }
  for (const char16_t* imagePath :
       {u"\"C:\\Program Files\\LVC\\LVCService.exe -service\"", u"C:\\Program Files\\LVC\\LVCService.exe.bak",
        u"C:\\Program Files\\LVC"}) {
    Register(imagePath);
    EXPECT_FALSE(client_.Connect()) << test::PrintToString(imagePath);
  }
}

// Installed means registered with a program file that exists, read from ImagePath as the service
// manager reads it (arguments after the program are not part of it).
TEST_F(ClientTest, TheServiceIsInstalledWhenItsImagePathNamesAnExistingProgram) {
  for (const char16_t* imagePath : {u"\"C:\\Program Files\\LVC\\LVCService.exe\" -service",
                                    u"C:\\Program Files\\LVC\\LVCService.exe /start auto",
                                    u"\"C:\\Program Files\\LVC\\LVCService.exe\""}) {
    Register(imagePath);
    EXPECT_TRUE(LiveCopyServiceInstalled(fake_.platform)) << test::PrintToString(imagePath);
  }
  fake_.files.RemoveFile(kServiceProgram);
  EXPECT_FALSE(LiveCopyServiceInstalled(fake_.platform)) << "program file missing";
  fake_.files.AddFile(kServiceProgram, "MZ");
  foundation::RegistryHelpers(fake_.registry, fake_.system)
      .DeleteKeyTree(foundation::kRootLocalMachine, kServiceKey);
  EXPECT_FALSE(LiveCopyServiceInstalled(fake_.platform)) << "not registered";
}

// Both are needed: removing the program file or turning the setting off each makes InUse false.
TEST_F(ClientTest, InUseNeedsTheSettingAndTheServiceProgram) {
  EXPECT_TRUE(client_.InUse());
  fake_.files.RemoveFile(kServiceProgram);
  EXPECT_FALSE(client_.InUse());
  fake_.files.AddFile(kServiceProgram, "MZ");
  foundation::SettingsStore(fake_.platform).WriteSettingBool(foundation::keys::kNoOutlookControl, false);
  EXPECT_FALSE(client_.InUse());
}

}  // namespace
}  // namespace zn::livecopy
