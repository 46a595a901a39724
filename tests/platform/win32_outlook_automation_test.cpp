// Outlook's automation against the test double of its application object, registered for the
// ProgID "Outlook.Application": the calls reach the NameSpace in the order the wizard needs and with
// their texts intact, and Outlook's exceptions come back as refusals with Outlook's text.
#include "platform/win32/Win32OutlookAutomation.h"

#include <windows.h>
// after windows.h
#include <objbase.h>

#include <gtest/gtest.h>

#include "OutlookComRegistration.h"
#include "doubles/outlookcom/OutlookComDouble.h"
#include "platform/win32/Wide.h"
#include "support/TempFolder.h"

namespace zn::platform {
namespace {

namespace outlookcom = test::outlookcom;

// Each test gives the double a log file in its own temporary folder. TearDown removes all three
// environment variables so that a refusal set by one test does not reach the next.
class OutlookAutomationTest : public testing::Test {
 protected:
  void SetUp() override {
    // The double reads this variable to find its log, and it is set before any logon so that every
    // call is recorded.
    SetEnvironmentVariableW(outlookcom::kLogVariable, Wide(tmp_ / u"calls.txt").c_str());
  }
  void TearDown() override {
    // Setting a variable to nullptr removes it from the environment.
    for (const wchar_t* name :
         {outlookcom::kLogVariable, outlookcom::kRefusedStoreVariable, outlookcom::kRefusedProfileVariable})
      SetEnvironmentVariableW(name, nullptr);
  }
  // The calls the double logged so far, one per line.
  std::string Calls() const { return tmp_.Read(u"calls.txt"); }

  test::TempFolder tmp_;
  Win32OutlookAutomation automation_;
};

TEST_F(OutlookAutomationTest, WithoutTheClassNothingIsAvailable) {
  // With no class registered for the ProgID, automation is unavailable. Logon returns null with an
  // error text, and no call reaches the double, so the log stays empty.
  test::OutlookComRegistration none(test::OutlookComRegistration::kNone);
  EXPECT_FALSE(automation_.Available());
  std::u16string error;
  EXPECT_EQ(automation_.Logon(u"Büro", error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Calls(), "");
}

TEST_F(OutlookAutomationTest, LogsOnToTheProfileAddsEachStoreAndLogsOffAtTheEnd) {
  test::OutlookComRegistration registered;
  ASSERT_TRUE(automation_.Available());
  std::u16string error;
  auto session = automation_.Logon(u"Büro", error);
  ASSERT_NE(session, nullptr) << std::string(error.begin(), error.end());
  // A Logoff comes before the Logon. The Logon gets the profile, an empty string and two False
  // flags.
  EXPECT_EQ(Calls(),
            "Logoff\n"
            "Logon \"Büro\" \"\" False False\n");

  EXPECT_TRUE(session->AddStore(u"C:\\Daten\\Archiv 2019.pst", error));
  EXPECT_TRUE(session->AddStore(u"C:\\Daten\\Jürgen – Ablage €.pst", error));
  // Destroying the session is what issues the closing Logoff, which the log shows only after this
  // reset.
  session.reset();
  EXPECT_EQ(Calls(),
            "Logoff\n"
            "Logon \"Büro\" \"\" False False\n"
            "AddStore \"C:\\Daten\\Archiv 2019.pst\"\n"
            "AddStore \"C:\\Daten\\Jürgen – Ablage €.pst\"\n"
            "Logoff\n");
}

TEST_F(OutlookAutomationTest, ARefusedStoreGivesOutlooksTextAndTheNextStoreIsStillAdded) {
  test::OutlookComRegistration registered;
  // With the variable set to "defekt", the double refuses the first store below, whose path
  // contains that word.
  SetEnvironmentVariableW(outlookcom::kRefusedStoreVariable, L"defekt");
  std::u16string error;
  auto session = automation_.Logon(u"Büro", error);
  ASSERT_NE(session, nullptr);

  const std::u16string refused = u"C:\\Daten\\Größe defekt.pst";
  EXPECT_FALSE(session->AddStore(refused, error));
  // The error is the double's refusal text followed by the refused path.
  EXPECT_EQ(error, Narrow16(outlookcom::kRefusedStoreText) + refused);
  // The text is cleared so that the check below shows a successful AddStore adds no text of its
  // own.
  error.clear();
  EXPECT_TRUE(session->AddStore(u"C:\\Daten\\Archiv.pst", error));
  EXPECT_EQ(error, u"");
  session.reset();
  // The refused store does not end the session: both AddStore calls are logged before the final
  // Logoff.
  EXPECT_EQ(Calls(),
            "Logoff\n"
            "Logon \"Büro\" \"\" False False\n"
            "AddStore \"C:\\Daten\\Größe defekt.pst\"\n"
            "AddStore \"C:\\Daten\\Archiv.pst\"\n"
            "Logoff\n");
}

TEST_F(OutlookAutomationTest, ARefusedLogonGivesNoSessionAndOutlooksText) {
  test::OutlookComRegistration registered;
  SetEnvironmentVariableW(outlookcom::kRefusedProfileVariable, L"Büro");
  std::u16string error;
  EXPECT_EQ(automation_.Logon(u"Büro", error), nullptr);
  // The Logon was attempted, but no session came of it, so the log has no closing Logoff.
  EXPECT_EQ(error, Narrow16(outlookcom::kRefusedProfileText) + u"Büro");
  EXPECT_EQ(Calls(),
            "Logoff\n"
            "Logon \"Büro\" \"\" False False\n");
}

// The wizard's thread may have started COM itself; it keeps it, and a thread without COM is left
// without it once the session has ended.
TEST_F(OutlookAutomationTest, TheThreadKeepsTheComItHadBefore) {
  test::OutlookComRegistration registered;
  // The body runs twice, first on a thread without COM and then after the thread started COM
  // itself.
  for (const bool started : {false, true}) {
    SCOPED_TRACE(started ? "COM started by the thread" : "no COM on the thread");
    if (started) {
      ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    }
    std::u16string error;
    auto session = automation_.Logon(u"Büro", error);
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(session->AddStore(u"C:\\Daten\\Archiv.pst", error));
    session.reset();
    // CoInitializeEx answers S_FALSE when COM is already initialized on the thread and S_OK when
    // it starts it now. So the thread keeps its own COM, and COM begun only for the session was
    // shut down again.
    const HRESULT again = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    EXPECT_EQ(again, started ? S_FALSE : S_OK);
    // This balances the probe's call. The next line balances the thread's own start, so the second
    // round and later tests begin without COM.
    CoUninitialize();
    if (started) CoUninitialize();
  }
}

}  // namespace
}  // namespace zn::platform
