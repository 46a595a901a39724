#pragma once
// The folders Outlook creates under names in its installation language: the default folder of
// data files and the signature folder.

#include <string>
#include <string_view>

#include "foundation/RegistryHelpers.h"
#include "platform/Platform.h"

namespace zn::outlook {

// InstallLanguage of the version's LanguageResources key (a Windows LCID); -1 when missing.
int InstallLanguageOf(foundation::RegistryHelpers& reg, std::u16string_view version);
// The first two characters of UILanguageTag ("de" of "de-DE"); empty when missing.
std::u16string UILanguageTagOf(foundation::RegistryHelpers& reg, std::u16string_view version);

// "Outlook-Dateien", "Outlook Files", ...: by the language tag for version 16, else by the LCID.
std::u16string DataFileFolderName(int version, int installLanguage, std::u16string_view uiLanguageTag);
// "Handtekeningen", "Podpisy", "Signaturer" or "Signatures".
std::u16string SignatureFolderName(int installLanguage);

// ForcePSTPath when set, else baseFolder + the localised folder name; with a trailing backslash.
std::u16string DefaultDataFileFolder(platform::Platform& platform, std::u16string_view baseFolder,
                                     std::u16string_view version);
// Roaming application data + "Microsoft\" + the localised name, expanded, with a trailing backslash.
std::u16string SignatureFolder(platform::Platform& platform, std::u16string_view version);

}  // namespace zn::outlook
