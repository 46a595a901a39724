#pragma once
// The element steps of a restore run, one function per group of the overview, each working on
// the inner settings archive (the current archive) and setting every element's picture. Only the
// elements chosen in the session run; a failed element is reported and the next one goes on.

#include "restore/RestoreArchive.h"
#include "restore/RestoreContext.h"

namespace zn::restore {

// Signatures, the "Outlook Heute" start page, toolbar and navigation pane, categories, printer
// and send/receive settings, auto-complete, quick parts, macros, feeds, dictionaries, templates.
// dataFilesOk: the data-file step's outcome, which the rules line shows.
void RestoreOutlookElements(RestoreContext& run, RestoreArchive& archive, bool dataFilesOk);
// The option pages: program settings, mail, calendar, tasks, contacts, journal, notes, search,
// trust center.
void RestoreOutlookOptions(RestoreContext& run, RestoreArchive& archive);
// Proofing lists, quick styles, forms, quick access toolbars, ribbons, Word building blocks,
// OneNote, Word and Excel settings, jump lists.
void RestoreOfficeElements(RestoreContext& run, RestoreArchive& archive);

// Internet Explorer's favourites from "iefav.zip" ("IE").
void RestoreFavorites(RestoreContext& run, RestoreArchive& archive);
// The own files from "zntfiles.zip" into Documents ("OwnFiles"), as "ZNTFILES.TMP" lists them.
void RestoreOwnFiles(RestoreContext& run, RestoreArchive& archive);

// The element's folder inside the settings archive; empty for the flat layouts up to 4.
void SetElementFolder(RestoreContext& run, RestoreArchive& archive, std::u16string_view folder);

}  // namespace zn::restore
