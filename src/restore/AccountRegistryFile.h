#pragma once
// The mail accounts of a 1:1 profile image that does not bring them itself: "POP3.OLS" of the
// inner settings archive, checked against the backed-up account manager and then moved to the
// target profile's account manager, whose accounts it replaces.

#include <string>
#include <string_view>

#include "restore/RestoreArchive.h"
#include "restore/RestoreContext.h"

namespace zn::restore {

// Every key line that names an account manager ("Software\Microsoft\..." up to
// "9375CFF0413111d3B88A00104B2A6676") below accountKey instead; other lines as they are.
std::u16string IntoAccountKey(std::u16string_view text, std::u16string_view accountKey);

// Picture "Pop3" 1 after the import; 0 when the target profile has no account manager, the file is
// missing, unreadable or names keys outside the accounts, or the import fails.
void RestoreAccountsFromRegistryFile(RestoreContext& run, RestoreArchive& archive);

}  // namespace zn::restore
