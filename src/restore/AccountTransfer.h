#pragma once
// The mail accounts of the staged backed-up profile carried over into the target profile: its
// account manager is replaced by the backed-up accounts, and each account brings the sections it
// needs (its service, preferences, transports and address books) where the target profile does
// not have them yet. Accounts of services that belong to the other computer stay behind, and an
// IMAP account of Outlook 2010 or older gets an Internet-folder store of its own from Outlook 2013
// on, its old data file kept as a PST beside it.

#include <string_view>

#include "restore/RestoreContext.h"

namespace zn::restore {

// Whether the accounts of this service ("Service Name", same letters and case) stay behind: fax,
// address books, directories and the stores of programs that may be missing here.
bool ServiceStaysBehind(std::u16string_view serviceName);

// From StagingProfileKey into RegTreeToUse + "\" + ProfilName. Picture "Pop3" 1; 0 when the staged
// profile holds no accounts, and then the target profile keeps its own.
void TransferMailAccounts(RestoreContext& run);

}  // namespace zn::restore
