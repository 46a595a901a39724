/*
 * Sends one mail through the Simple MAPI of the default mail client. Send first checks that a mail
 * client is registered for the current user or for the machine, then loads mapi32.dll. It prefers
 * MAPISendMailW and falls back to the ANSI MAPISendMail, with texts encoded by the code page.
 * SendThrough builds the recipient and message structures for either form from the same
 * MailMessage. The library is freed after the call.
 */
#include "platform/win32/Win32MailClient.h"

#include <windows.h>
// after windows.h
#include <mapi.h>

#include <string>
#include <vector>

#include "platform/win32/Wide.h"
#include "platform/win32/Win32CodePage.h"

namespace zn::platform {
namespace {

// The wide forms of Simple MAPI (mapi.h of Windows 8); MinGW's header has only the ANSI ones.
struct MapiRecipDescW {
  ULONG ulReserved, ulRecipClass;
  PWSTR lpszName, lpszAddress;
  ULONG ulEIDSize;
  LPVOID lpEntryID;
};
struct MapiMessageW {
  ULONG ulReserved;
  PWSTR lpszSubject, lpszNoteText, lpszMessageType, lpszDateReceived, lpszConversationID;
  FLAGS flFlags;
  MapiRecipDescW* lpOriginator;
  ULONG nRecipCount;
  MapiRecipDescW* lpRecips;
  ULONG nFileCount;
  LPVOID lpFiles;
};
using SendMailW = ULONG(WINAPI*)(LHANDLE, ULONG_PTR, MapiMessageW*, FLAGS, ULONG);

// The default mail client (HKLM\SOFTWARE\Clients\Mail); without one Simple MAPI has nobody to ask.
bool MailClientRegistered() {
  wchar_t name[256] = {};
  DWORD size = sizeof(name);
  // The current user's choice is checked before the machine's; an empty default value counts as no
  // client.
  if (RegGetValueW(HKEY_CURRENT_USER, L"SOFTWARE\\Clients\\Mail", nullptr, RRF_RT_REG_SZ, nullptr, name,
                   &size) == ERROR_SUCCESS &&
      name[0])
    return true;
  // The first call rewrote size, so it is set back to the buffer's byte size before reading the
  // machine key.
  size = sizeof(name);
  return RegGetValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Clients\\Mail", nullptr, RRF_RT_REG_SZ, nullptr, name,
                      &size) == ERROR_SUCCESS &&
         name[0];
}

// One mail through either form of MAPISendMail: Text is the form's string type, convert makes it.
template <typename Message, typename Recipient, typename SendFunction, typename Convert>
ULONG SendThrough(SendFunction send, const MailMessage& message, Convert convert) {
  using Text = decltype(convert(std::u16string_view()));
  // The converted strings live in this vector for the whole call, because the recipient structures
  // point into them. The vector is filled completely before those pointers are taken, so no
  // reallocation moves the strings.
  std::vector<Text> addresses;
  for (const std::u16string& recipient : message.recipients)
    addresses.push_back(convert(u"SMTP:" + recipient));
  std::vector<Recipient> recipients;
  for (Text& address : addresses)
    recipients.push_back({0, MAPI_TO, address.data(), address.data(), 0, nullptr});
  Text subject = convert(message.subject), body = convert(message.body);
  Message mail{};
  mail.lpszSubject = subject.data();
  mail.lpszNoteText = body.data();
  mail.nRecipCount = static_cast<ULONG>(recipients.size());
  mail.lpRecips = recipients.data();
  return send(0, 0, &mail, 0, 0);
}

}  // namespace

MailOutcome Win32MailClient::Send(const MailMessage& message) {
  if (!MailClientRegistered()) return MailOutcome::NoClient;
  HMODULE mapi = LoadLibraryW(L"mapi32.dll");
  if (!mapi) return MailOutcome::NoClient;
  // The result stays MAPI_E_NOT_SUPPORTED when neither export exists, which ends as Failed.
  ULONG result = MAPI_E_NOT_SUPPORTED;
  if (auto wide = reinterpret_cast<SendMailW>(reinterpret_cast<void*>(GetProcAddress(mapi, "MAPISendMailW"))))
    result = SendThrough<MapiMessageW, MapiRecipDescW>(wide, message,
                                                       [](std::u16string_view text) { return Wide(text); });
  else if (auto ansi = reinterpret_cast<LPMAPISENDMAIL>(
               reinterpret_cast<void*>(GetProcAddress(mapi, "MAPISendMail"))))
    result = SendThrough<MapiMessage, MapiRecipDesc>(
        ansi, message, [](std::u16string_view text) { return Win32CodePage().Encode(text); });
  FreeLibrary(mapi);
  return result == SUCCESS_SUCCESS ? MailOutcome::Sent : MailOutcome::Failed;
}

}  // namespace zn::platform
