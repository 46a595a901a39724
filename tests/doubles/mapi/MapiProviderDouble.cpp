// The Simple MAPI DLL of a mail client for the tests: MAPISendMailW and MAPISendMail write what
// they were given to "mapi-mail.txt" next to the DLL (UTF-8; "W" or "A" for the form used, each
// recipient as class, name and address, then subject and body) and report success.
#include <windows.h>

#include <string>

namespace {

// Laid out like Simple MAPI's MapiRecipDescW; the caller hands in pointers to its own structures,
// so field order and types must match.
struct RecipientW {
  ULONG reserved, recipientClass;
  PWSTR name, address;
  ULONG entryIdSize;
  LPVOID entryId;
};
// Laid out like Simple MAPI's MapiMessageW; only the recipients, the subject and the note text are
// read.
struct MessageW {
  ULONG reserved;
  PWSTR subject, noteText, messageType, dateReceived, conversationId;
  ULONG flags;
  RecipientW* originator;
  ULONG recipientCount;
  RecipientW* recipients;
  ULONG fileCount;
  LPVOID files;
};
// The ANSI counterpart of RecipientW, with the same field order.
struct RecipientA {
  ULONG reserved, recipientClass;
  LPSTR name, address;
  ULONG entryIdSize;
  LPVOID entryId;
};
// The ANSI counterpart of MessageW, with the same field order.
struct MessageA {
  ULONG reserved;
  LPSTR subject, noteText, messageType, dateReceived, conversationId;
  ULONG flags;
  RecipientA* originator;
  ULONG recipientCount;
  RecipientA* recipients;
  ULONG fileCount;
  LPVOID files;
};

// Set in DllMain so that Record can find the folder this DLL was loaded from.
HMODULE self;

std::string Utf8(const wchar_t* text) {
  if (!text) return {};
  // The reported size includes the terminator, so the string is made one shorter; a null pointer
  // or a failed conversion gives an empty string.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size > 0 ? size - 1 : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
  return bytes;
}

std::string Utf8(const char* text) {
  if (!text) return {};
  // ANSI text is widened with the active code page and then converted to UTF-8 by the wide
  // overload.
  const int size = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  std::wstring wide(static_cast<size_t>(size > 0 ? size - 1 : 0), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), size);
  return Utf8(wide.c_str());
}

ULONG Record(const std::string& mail) {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(self, path, MAX_PATH);
  std::wstring target(path);
  // CREATE_ALWAYS replaces the file, so only the last mail sent is kept.
  target = target.substr(0, target.find_last_of(L'\\') + 1) + L"mapi-mail.txt";
  HANDLE file =
      CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 2;  // MAPI_E_FAILURE
  DWORD written = 0;
  WriteFile(file, mail.data(), static_cast<DWORD>(mail.size()), &written, nullptr);
  CloseHandle(file);
  // 0 reports success to the caller.
  return 0;
}

template <typename Message>
ULONG RecordMessage(const char* form, const Message* message) {
  if (!message) return 11;  // MAPI_E_INVALID_MESSAGE
  std::string mail = std::string(form) + "\n";
  for (ULONG i = 0; i < message->recipientCount; ++i) {
    const auto& recipient = message->recipients[i];
    mail += std::to_string(recipient.recipientClass) + " " + Utf8(recipient.name) + " " +
            Utf8(recipient.address) + "\n";
  }
  // The body comes last, without a newline after it.
  mail += Utf8(message->subject) + "\n" + Utf8(message->noteText);
  return Record(mail);
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) self = instance;
  return TRUE;
}

ULONG WINAPI MAPISendMailW(ULONG_PTR, ULONG_PTR, MessageW* message, ULONG, ULONG) {
  return RecordMessage("W", message);
}

ULONG WINAPI MAPISendMail(ULONG_PTR, ULONG_PTR, MessageA* message, ULONG, ULONG) {
  return RecordMessage("A", message);
}
}
