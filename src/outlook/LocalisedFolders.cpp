/*
 * Derives localised folder names from the Office language settings of a version and builds full
 * folder paths from them. The data-file folder honours a forced PST path first. Otherwise it picks
 * its name by the UI language tag for version 16 and by the install LCID for other versions. The
 * signature folder always uses the LCID and sits under the roaming application-data folder.
 */
#include "outlook/LocalisedFolders.h"

#include <algorithm>
#include <initializer_list>

#include "foundation/Paths.h"
#include "outlook/ForcedPaths.h"
#include "outlook/OfficeKeys.h"
#include "text/Case.h"

namespace zn::outlook {

namespace {

constexpr char16_t kLanguageResources[] = u"Common\\LanguageResources";

bool OneOf(int lcid, std::initializer_list<int> lcids) {
  return std::find(lcids.begin(), lcids.end(), lcid) != lcids.end();
}

std::u16string DataFileFolderByLcid(int lcid) {
  // Each name has its own list of LCIDs. An LCID found in none of them, including the -1 of a
  // missing value, gives the English name.
  if (OneOf(lcid, {1031, 2055, 3079, 4103, 5127})) return u"Outlook-Dateien";
  if (OneOf(lcid, {1034, 2058, 4106, 5130, 6154, 7178, 8202, 9226, 10250, 11274, 12298, 13322, 14346, 15370,
                   16394, 17418, 18442, 19466, 20490})) {
    return u"Archivos de Outlook";
  }
  if (OneOf(lcid, {1036, 2060, 3084, 4108, 5132, 6156, 7180, 9228, 10252, 11276, 12300, 13324, 14348})) {
    return u"Fichiers Outlook";
  }
  if (OneOf(lcid, {1040, 2064})) return u"File ti Outlook";
  if (OneOf(lcid, {1043, 2067})) return u"Outlook-bestanden";
  return u"Outlook Files";  // English and every other language
}

std::u16string DataFileFolderByTag(std::u16string_view tag) {
  // Only the first two characters count, compared in upper case. So "de-AT" and "DE" both give
  // "Outlook-Dateien", and an empty or one-letter tag gives "Outlook Files".
  std::u16string language = text::Upper(tag.substr(0, 2));
  if (language == u"DE") return u"Outlook-Dateien";
  if (language == u"FR") return u"Fichiers Outlook";
  if (language == u"ES") return u"Archivos de Outlook";
  if (language == u"NL") return u"Outlook-bestanden";
  if (language == u"IT") return u"File ti Outlook";
  return u"Outlook Files";
}

}  // namespace

int InstallLanguageOf(foundation::RegistryHelpers& reg, std::u16string_view version) {
  return reg.ReadInteger(foundation::kRootCurrentUser, OfficeKey(version, kLanguageResources),
                         u"InstallLanguage");
}

std::u16string UILanguageTagOf(foundation::RegistryHelpers& reg, std::u16string_view version) {
  // A tag shorter than two characters is returned as it is.
  return reg
      .ReadString(foundation::kRootCurrentUser, OfficeKey(version, kLanguageResources), u"UILanguageTag")
      .substr(0, 2);
}

std::u16string DataFileFolderName(int version, int installLanguage, std::u16string_view uiLanguageTag) {
  // Version 16 ignores installLanguage entirely: with tag "fr" it gives "Fichiers Outlook"
  // whatever the LCID. Version 15 uses only the LCID.
  return version == 16 ? DataFileFolderByTag(uiLanguageTag) : DataFileFolderByLcid(installLanguage);
}

std::u16string SignatureFolderName(int installLanguage) {
  if (OneOf(installLanguage, {1043, 2067})) return u"Handtekeningen";
  if (installLanguage == 1045) return u"Podpisy";
  if (installLanguage == 1053) return u"Signaturer";
  return u"Signatures";
}

std::u16string DefaultDataFileFolder(platform::Platform& platform, std::u16string_view baseFolder,
                                     std::u16string_view version) {
  foundation::RegistryHelpers reg(platform.registry, platform.system);
  std::u16string forced = ForcePSTPath(reg, version);
  // A forced path wins over the language settings and ignores baseFolder.
  if (!forced.empty()) return foundation::WithBackslash(forced);
  std::u16string name = DataFileFolderName(VersionNumber(version), InstallLanguageOf(reg, version),
                                           UILanguageTagOf(reg, version));
  // baseFolder is joined without a separator, so it must already end with a backslash.
  return foundation::WithBackslash(std::u16string(baseFolder) + name);
}

std::u16string SignatureFolder(platform::Platform& platform, std::u16string_view version) {
  foundation::RegistryHelpers reg(platform.registry, platform.system);
  std::u16string roaming =
      foundation::WithBackslash(platform.folders.Path(platform::ShellFolder::RoamingAppData));
  // The signature name depends only on the install LCID, even for version 16.
  std::u16string folder = roaming + u"Microsoft\\" + SignatureFolderName(InstallLanguageOf(reg, version));
  return foundation::ExpandPath(platform.system, folder, true);
}

}  // namespace zn::outlook
