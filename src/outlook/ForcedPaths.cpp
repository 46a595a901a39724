/*
 * Reads ForcePSTPath, and writes or deletes ForcePSTPath and ForceOSTPath, under the current
 * user's Outlook key of a version. Both setters go through one helper that picks deletion for a
 * blank path.
 */
#include "outlook/ForcedPaths.h"

#include "outlook/OfficeKeys.h"
#include "text/Trim.h"

namespace zn::outlook {

namespace {

bool SetForcedPath(foundation::RegistryHelpers& reg, std::u16string_view version, std::u16string_view name,
                   std::u16string_view path) {
  // Only the emptiness test uses the trimmed text: "   " deletes the value, while " D:\Mail " is
  // written with its blanks.
  if (text::Trim(path).empty())
    return reg.DeleteValue(foundation::kRootCurrentUser, OutlookKey(version), name);
  return reg.WriteString(foundation::kRootCurrentUser, OutlookKey(version), name, path);
}

}  // namespace

std::u16string ForcePSTPath(foundation::RegistryHelpers& reg, std::u16string_view version) {
  return reg.ReadString(foundation::kRootCurrentUser, OutlookKey(version), u"ForcePSTPath");
}

bool SetForcePSTPath(foundation::RegistryHelpers& reg, std::u16string_view version,
                     std::u16string_view path) {
  return SetForcedPath(reg, version, u"ForcePSTPath", path);
}

bool SetForceOSTPath(foundation::RegistryHelpers& reg, std::u16string_view version,
                     std::u16string_view path) {
  return SetForcedPath(reg, version, u"ForceOSTPath", path);
}

}  // namespace zn::outlook
