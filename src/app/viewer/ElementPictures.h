#pragma once
// Which elements a backup holds, as the viewer shows them: from the flags of the comment's section
// "ZNTPrefs", the Internet Explorer favourites archive and the quick-access and Edge rules.

#include <array>
#include <string_view>

#include "app/viewer/ViewerViewState.h"
#include "archive/ZipReader.h"

namespace zn::app::viewer {

// The pictures that take their flag as it is.
inline constexpr std::array<std::u16string_view, 37> kFlagPictures = {
    u"Signaturen", u"Filter",     u"OutlookToday", u"OutSymbol",   u"Cats",      u"Printer",
    u"Pop3",       u"SRS",        u"NICK",         u"VBAotm",      u"RSS",       u"Dicts",
    u"Templates",  u"Office",     u"QuickParts",   u"QuickStyles", u"Forms",     u"WordPrefs",
    u"ExcelPrefs", u"Jumplists",  u"WQParts",      u"OneNote",     u"Firefox",   u"Opera",
    u"Vivaldi",    u"Chrome",     u"Brave",        u"ProgPrefs",   u"OptEMail",  u"OptCalPlaner",
    u"OptTasks",   u"OptContact", u"OptJournal",   u"OptNote",     u"OptSearch", u"OptSecurity",
    u"OptJunk"};

// Every picture at 0 and the Edge line with its own caption.
void ClearElementPictures(ViewerViewState& state);

// comment: the archive comment converted from the code page; outlookVersion: the backed-up
// major version (0 when unknown).
void ReadElementPictures(const archive::ZipReader& reader, std::u16string_view comment, int outlookVersion,
                         ViewerViewState& state);

}  // namespace zn::app::viewer
