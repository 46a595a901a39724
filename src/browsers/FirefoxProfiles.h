#pragma once
// Firefox's profiles as its "profiles.ini" lists them (sections "Profile0", "Profile1", ... up to
// the first missing or empty one).

#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace zn::browsers {

inline constexpr char16_t kPlacesDatabase[] = u"places.sqlite";
inline constexpr char16_t kKeyDatabase[] = u"key4.db";
inline constexpr char16_t kLoginsFile[] = u"logins.json";

// The roaming application-data folder + "Mozilla\Firefox\".
std::u16string FirefoxFolder(platform::Platform& platform);
// FirefoxFolder + "profiles.ini".
std::u16string FirefoxProfilesIni(platform::Platform& platform);

struct FirefoxProfileName {
  std::u16string name;
  std::u16string path;    // as profiles.ini writes it ("Profiles/ab12.default-release")
  std::u16string folder;  // the profile folder, relative paths resolved, with trailing backslash
};
std::vector<FirefoxProfileName> FirefoxProfileNames(platform::Platform& platform,
                                                    std::u16string_view profilesIni);

// One line per profile: Name + separator + Path ("/" turned into "\") + separator + IsRelative
// + separator + Default.
std::vector<std::u16string> FirefoxProfileList(platform::Platform& platform, std::u16string_view profilesIni,
                                               std::u16string_view separator);

// The profile folders with trailing backslash, each once, relative paths resolved against the
// folder of profilesIni.
std::vector<std::u16string> FirefoxProfileFolders(platform::Platform& platform,
                                                  std::u16string_view profilesIni);

// Per profile folder its bookmark database: folder + "places.sqlite", or with copyPlaces a
// consistent copy folder + "places.sqlite_znt" (see CopyDatabase). A folder without the
// database, or whose database cannot be copied, is listed as the folder itself.
std::vector<std::u16string> FirefoxProfileFiles(platform::Platform& platform, std::u16string_view profilesIni,
                                                bool copyPlaces);

}  // namespace zn::browsers
