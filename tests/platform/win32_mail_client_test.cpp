// The Simple MAPI adapter against a mail client's MAPI DLL registered as the default mail client:
// the mail reaches the client with every recipient, subject and body intact; without a registered
// client nothing is sent.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/win32/Wide.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32MailClient.h"
#include "support/ChildProcess.h"
#include "support/RegistrySandbox.h"

namespace zn::platform {
namespace {

// The path of the built MAPI provider double, which is registered as the mail client's DLL.
const std::u16string kProvider = test::BuiltProgram(u"tests\\doubles\\Mapi\\MapiProviderDouble.dll");

// The record lies next to the DLL. The path is everything up to and including the DLL path's last
// backslash, then "mapi-mail.txt", so "…\Mapi\MapiProviderDouble.dll" gives
// "…\Mapi\mapi-mail.txt".
std::u16string RecordedMailPath() {
  return kProvider.substr(0, kProvider.rfind(u'\\') + 1) + u"mapi-mail.txt";
}

// ReadAll's error number is ignored here; the comparison with the expected text catches a missing
// record.
std::string RecordedMail() {
  std::string bytes;
  Win32FileSystem().ReadAll(RecordedMailPath(), bytes);
  return bytes;
}

void SetString(HKEY root, const wchar_t* path, const wchar_t* name, const std::u16string& value) {
  const std::wstring wide = Wide(value);
  // The size in bytes includes the terminating null character that REG_SZ data carries.
  ASSERT_EQ(RegSetKeyValueW(root, path, name, REG_SZ, wide.c_str(),
                            static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t))),
            ERROR_SUCCESS);
}

MailMessage ReportMail() {
  return {{u"anna@example.de", u"büro@example.de"},
          u"Zentrova Report: Backup war ERFOLGREICH!",
          u"Profil   : Büro\r\nStatus   : OK"};
}

TEST(Win32MailClient, WithoutAMailClientNothingIsSent) {
  test::RegistrySandbox sandbox;
  // A record from an earlier run is removed first, so the existence check and the comparison see
  // only this run.
  DeleteFileW(Wide(RecordedMailPath()).c_str());
  // The sandbox has no Clients\Mail entry, so no client is found and the double is never loaded.
  EXPECT_EQ(Win32MailClient().Send(ReportMail()), MailOutcome::NoClient);
  EXPECT_FALSE(Win32FileSystem().FileExists(RecordedMailPath()));
}

TEST(Win32MailClient, TheDefaultMailClientReceivesTheMail) {
  test::RegistrySandbox sandbox;
  DeleteFileW(Wide(RecordedMailPath()).c_str());
  // The default value (null name) of Clients\Mail names the default client. Its subkey's DLLPath
  // then points at the double.
  SetString(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Clients\\Mail", nullptr, u"Testpost");
  SetString(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Clients\\Mail\\Testpost", L"DLLPath", kProvider);

  ASSERT_EQ(Win32MailClient().Send(ReportMail()), MailOutcome::Sent);
  // The record shows each recipient with an "SMTP:" prefix, then the subject and the body byte for
  // byte, with the CRLF and the umlauts kept.
  EXPECT_EQ(RecordedMail(),
            "W\n"
            "1 SMTP:anna@example.de SMTP:anna@example.de\n"
            "1 SMTP:büro@example.de SMTP:büro@example.de\n"
            "Zentrova Report: Backup war ERFOLGREICH!\n"
            "Profil   : Büro\r\nStatus   : OK");
}

}  // namespace
}  // namespace zn::platform
