/*
 * Fills the viewer's element pictures from the archive comment. Most pictures take their flag from
 * the section "ZNTPrefs" as it stands. The Internet Explorer picture depends on whether the
 * favourites archive is present, and the quick-access and Edge pictures have rules of their own.
 * ClearElementPictures resets every key to 0 and is run before ReadElementPictures.
 */
#include "app/viewer/ElementPictures.h"

#include "app/viewer/ViewerMessages.h"
#include "backup/ArchiveMetadata.h"
#include "backup/BackupArchive.h"
#include "backup/ElementTable.h"
#include "text/Numbers.h"
#include "ui/portable/Mnemonic.h"

namespace zn::app::viewer {
namespace {

constexpr char16_t kFlagSection[] = u"ZNTPrefs";
constexpr int kOffice2010 = 14, kOffice2007Last = 12;

// A missing or non-numeric flag reads as 0.
int Flag(std::u16string_view comment, std::u16string_view key) {
  return text::ParseInt(backup::ReadCommentValue(comment, kFlagSection, key)).value_or(0);
}

}  // namespace

void ClearElementPictures(ViewerViewState& state) {
  state.pictures.clear();
  // Each key that ReadElementPictures may set is present at 0, so the view finds every key even
  // when nothing was read.
  for (std::u16string_view key : kFlagPictures) state.pictures[std::u16string(key)] = 0;
  for (std::u16string_view key : {kPictureIe, kPictureQuickAccess, kPictureEdge})
    state.pictures[std::u16string(key)] = 0;
  state.edgeCaption = kEdgeClassic;
}

void ReadElementPictures(const archive::ZipReader& reader, std::u16string_view comment, int outlookVersion,
                         ViewerViewState& state) {
  state.pictures[kPictureIe] = reader.Find(backup::kFavoritesArchive).empty() ? 0 : 1;
  for (std::u16string_view key : kFlagPictures) state.pictures[std::u16string(key)] = Flag(comment, key);

  // An unknown version (0) counts as 2007 or older. Version 13 sets neither of the two.
  state.quickAccess2007 = outlookVersion <= kOffice2007Last;
  state.quickAccess2010 = outlookVersion >= kOffice2010;
  // Either IconBars or Ribbons set to exactly 1 is enough; any other value counts as absent.
  state.pictures[kPictureQuickAccess] =
      Flag(comment, u"IconBars") == 1 || Flag(comment, u"Ribbons") == 1 ? 1 : 0;

  if (Flag(comment, u"EdgeChrome") == 1) {
    state.pictures[kPictureEdge] = 1;
    // Only here is the Edge caption changed; it returns to kEdgeClassic only through
    // ClearElementPictures.
    state.edgeCaption = ui::StripMnemonic(backup::kEdgeChromiumCaption);
  } else {
    state.pictures[kPictureEdge] = Flag(comment, u"Edge");
  }
}

}  // namespace zn::app::viewer
