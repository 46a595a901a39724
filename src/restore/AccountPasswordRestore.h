#pragma once
// The account passwords of a backup put back: the list travels readable inside the encrypted
// backup ("ACCPWDS.OLS"), and its passwords go into the restored accounts protected for the user
// of this computer, as Outlook keeps them (a marker byte and the DPAPI blob of the text with its
// NUL). The list is read into memory only: it never lies in the temp folder, is never reported and
// is wiped once used.

#include <string_view>

#include "restore/AccountPasswordList.h"
#include "restore/RestoreArchive.h"
#include "restore/RestoreContext.h"

namespace zn::restore {

inline constexpr std::u16string_view kAccountPasswordsTitle = u"Mailkonto-Einstellungen werden übertragen...";

// Reads the list into list: the entry of the outer backup, else (older backups) the one of the
// inner settings archive when that is the archive in use. False when the backup has none, or
// with failed set when one could not be read (said).
bool ReadAccountPasswordList(RestoreContext& run, RestoreArchive& archive, AccountPasswordList& list,
                             bool& failed);

// The passwords of the list written into the accounts below accountManagerKey, each matched by its
// head line and by the user of each protocol. Sets accountPasswordsExtracted when the list was
// read. Layouts before 7 hold no list. The account line's picture is left as the accounts left it.
void RestoreAccountPasswords(RestoreContext& run, RestoreArchive& archive,
                             std::u16string_view accountManagerKey);

}  // namespace zn::restore
