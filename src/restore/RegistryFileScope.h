#pragma once
// Which keys a registry file of a backup may write. A backup is outside input: its ".OLS" files
// are imported only when every key they name lies below a key their element saves on the backup
// side (HKEY_CURRENT_USER\Software\Microsoft\Office\<v>\Word for "WORD.OLS", the backed-up
// profile for "PREFS1X1.OLS", ...). A file naming any other key (HKEY_LOCAL_MACHINE, a Run key,
// another element's key) is refused whole.

#include <string>
#include <string_view>
#include <vector>

#include "platform/CodePage.h"
#include "restore/RestoreSession.h"

namespace zn::restore {

// The keys below HKEY_CURRENT_USER that the element saving this file (by its bare name) covers,
// for the Outlook version and profile of the backup and for the Outlook in use; empty for a
// name no element writes.
std::vector<std::u16string> AllowedKeys(const RestoreSession& session, std::u16string_view fileName);

// Empty when every key the text names lies below one of the allowed keys; otherwise the report
// line refusing the file: naming the first key outside them, or the reason the text cannot be
// read (nothing of a damaged file is written).
std::u16string RegistryFileRefusal(std::u16string_view text, const std::vector<std::u16string>& allowed,
                                   std::u16string_view fileName, const platform::CodePage& codePage);

}  // namespace zn::restore
