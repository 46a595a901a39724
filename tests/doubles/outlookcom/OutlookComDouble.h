#pragma once
// What the tests share with the test double of Outlook's application object: its class id and the
// environment variables it reads, and the texts of the exceptions it raises (followed by the path or
// the profile it refused).

namespace zn::test::outlookcom {

// The test double's own class id; the tests register it for the ProgID "Outlook.Application".
inline constexpr wchar_t kClassId[] = L"{7AF19576-7CF9-49BD-B853-776FE2A913F9}";

// The UTF-8 file to which every call is appended as a line.
inline constexpr wchar_t kLogVariable[] = L"ZN_OUTLOOK_COM_LOG";
// AddStore refuses a path that contains this text.
inline constexpr wchar_t kRefusedStoreVariable[] = L"ZN_OUTLOOK_COM_REFUSED_STORE";
// Logon refuses the profile of this name.
inline constexpr wchar_t kRefusedProfileVariable[] = L"ZN_OUTLOOK_COM_REFUSED_PROFILE";

inline constexpr wchar_t kRefusedStoreText[] = L"Die Outlook-Datendatei lässt sich nicht öffnen: ";
inline constexpr wchar_t kRefusedProfileText[] = L"Das Profil ist nicht eingerichtet: ";

}  // namespace zn::test::outlookcom
