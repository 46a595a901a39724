#pragma once
// Restoring one registry file of a backup (".OLS"): taken from the current archive, its Office
// version rewritten to the one in use, checked against the keys its element covers and imported
// below HKEY_CURRENT_USER.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "restore/RestoreArchive.h"
#include "restore/RestoreContext.h"

namespace zn::restore {

// Reported after a registry file went in.
inline constexpr std::u16string_view kRegistryFileImported = u"Datei erfolgreich in Registry eingespielt.";

// The file's text (either registry-file form); nullopt when the archive has no entry of that name.
// An entry that cannot be read is shown and reported and also gives nullopt, with failed set.
std::optional<std::u16string> RegistryFileText(RestoreContext& run, RestoreArchive& archive,
                                               std::u16string_view name, bool& failed);

// "Software\Microsoft\Office\<v>" of the first line that names it replaced, in every line, by the
// version in use ("16" gives "16.0"); the text as it is when the versions agree.
std::u16string RewriteOfficeVersion(std::u16string_view text, std::u16string_view cur);
// The text without the sections below the Office version's own profile root (from Outlook 2013 on
// the profiles live there and are restored from the profile's own file).
std::u16string WithoutProfileSections(std::u16string_view text, std::u16string_view cur);

// True when every key of the original text lies within the keys of its element; otherwise the
// refusal is shown in the report and nothing is written.
bool InScope(RestoreContext& run, std::u16string_view name, std::u16string_view originalText);
// Imports at HKEY_CURRENT_USER; an error is reported ("Fehler beim Wiederherstellen der
// Registryinformationen!") and gives false.
bool ImportRegistryText(RestoreContext& run, std::u16string_view name, std::u16string_view text);

// The whole step for one element's file: picture 1 when the archive has no such file, else 1
// after the import or 0 (and false) when it could not be read or was refused.
bool RestoreRegistryFile(RestoreContext& run, RestoreArchive& archive, std::u16string_view pictureKey,
                         std::u16string_view title, bool rewrite, std::u16string_view name);
// The same with a change of the text of its own after the check (and after the version rewrite).
bool RestoreRegistryFile(RestoreContext& run, RestoreArchive& archive, std::u16string_view pictureKey,
                         std::u16string_view title, bool rewrite, std::u16string_view name,
                         const std::function<std::u16string(std::u16string)>& change);

}  // namespace zn::restore
