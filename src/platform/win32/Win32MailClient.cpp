#include "platform/win32/Win32MailClient.h"

#include <windows.h>
// after windows.h
#include <mapi.h>

#include <string>
#include <vector>

#include "platform/win32/Wide.h"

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
  if (RegGetValueW(HKEY_CURRENT_USER, L"SOFTWARE\\Clients\\Mail", nullptr, RRF_RT_REG_SZ, nullptr, name,
                   &size) == ERROR_SUCCESS &&
      name[0])
    return true;
  size = sizeof(name);
  return RegGetValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Clients\\Mail", nullptr, RRF_RT_REG_SZ, nullptr, name,
                      &size) == ERROR_SUCCESS &&
         name[0];
}

std::string Ansi(std::u16string_view text) {
  const std::wstring wide = Wide(text);
  const int size = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                       nullptr, nullptr);
  std::string bytes(size, '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(), size, nullptr,
                      nullptr);
  return bytes;
}

ULONG SendWide(SendMailW send, const MailMessage& message) {
  std::vector<std::wstring> addresses;
  for (const std::u16string& recipient : message.recipients) addresses.push_back(L"SMTP:" + Wide(recipient));
  std::vector<MapiRecipDescW> recipients;
  for (std::wstring& address : addresses)
    recipients.push_back({0, MAPI_TO, address.data(), address.data(), 0, nullptr});
  std::wstring subject = Wide(message.subject), body = Wide(message.body);
  MapiMessageW mail{};
  mail.lpszSubject = subject.data();
  mail.lpszNoteText = body.data();
  mail.nRecipCount = static_cast<ULONG>(recipients.size());
  mail.lpRecips = recipients.data();
  return send(0, 0, &mail, 0, 0);
}

ULONG SendAnsi(LPMAPISENDMAIL send, const MailMessage& message) {
  std::vector<std::string> addresses;
  for (const std::u16string& recipient : message.recipients) addresses.push_back("SMTP:" + Ansi(recipient));
  std::vector<MapiRecipDesc> recipients;
  for (std::string& address : addresses)
    recipients.push_back({0, MAPI_TO, address.data(), address.data(), 0, nullptr});
  std::string subject = Ansi(message.subject), body = Ansi(message.body);
  MapiMessage mail{};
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
  ULONG result = MAPI_E_NOT_SUPPORTED;
  if (auto wide = reinterpret_cast<SendMailW>(reinterpret_cast<void*>(GetProcAddress(mapi, "MAPISendMailW"))))
    result = SendWide(wide, message);
  else if (auto ansi = reinterpret_cast<LPMAPISENDMAIL>(
               reinterpret_cast<void*>(GetProcAddress(mapi, "MAPISendMail"))))
    result = SendAnsi(ansi, message);
  FreeLibrary(mapi);
  return result == SUCCESS_SUCCESS ? MailOutcome::Sent : MailOutcome::Failed;
}

}  // namespace zn::platform
