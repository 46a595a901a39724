#pragma once
// The Outlook version the program works with: its major version as decimal text ("16"), empty
// until one has been chosen. All Outlook registry paths are formed from it. It is process-wide by
// design and this is its only access.

#include <string>

namespace zn::outlook {

std::u16string& ChosenOutlookVersion();

}  // namespace zn::outlook
