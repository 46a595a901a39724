/*
 * Attaches each path as a new store. An extension equal to .ost in any case selects the OST
 * creation call, anything else a PST, and the store name is the file name without its extension. A
 * non-empty returned UID counts as success.
 */
#include "outlook/DataFileAttach.h"

#include "outlook/StoreCreation.h"
#include "text/Case.h"

namespace zn::outlook {

std::vector<bool> AttachDataFiles(platform::Platform& platform, std::u16string_view profileKey,
                                  const std::vector<std::u16string>& paths) {
  StoreCreation stores(platform);
  std::vector<bool> attached;
  for (const std::u16string& path : paths) {
    // With no separator, npos + 1 wraps to 0 and the whole string is kept.
    std::u16string name = path.substr(path.find_last_of(u"\\/") + 1);
    const size_t dot = name.rfind(u'.');
    const bool ost = dot != std::u16string::npos && text::EqualsNoCase(name.substr(dot), u".ost");
    if (dot != std::u16string::npos) name.resize(dot);
    const std::u16string uid = ost ? stores.CreateOstService(profileKey, name, path, false)
                                   : stores.CreatePstService(profileKey, name, path, false);
    attached.push_back(!uid.empty());
  }
  return attached;
}

}  // namespace zn::outlook
