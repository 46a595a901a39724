#pragma once
// The junk-mail lists of a backup that found none of its accounts here, written as text files that
// Outlook imports: per account one file of blocked senders, safe senders and safe recipients, one
// address a line, in a folder the user chooses.

#include <vector>

#include "restore/JunkMailLines.h"
#include "restore/RestoreContext.h"

namespace zn::restore {

// The files are named "<account> - Blockierte Absender.txt" (and so on), the account made a safe
// file name. Nothing is written when the user cancels the folder choice or no list holds an
// address. True when files were written.
bool ExportJunkLists(RestoreContext& run, const std::vector<JunkLine>& lines);

}  // namespace zn::restore
