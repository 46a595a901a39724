/*
 * Tests whether a backup may be restored as a 1:1 image, once by its version numbers and once by
 * two flags read from its comment.
 */
#include "app/restorewizard/ImageChecks.h"

#include "backup/ArchiveMetadata.h"
#include "text/Numbers.h"

namespace zn::app::restorewizard {

bool ImageVersionsCompatible(int layout, int backedUp, int current) {
  if (layout == 0 || LayoutTooOldForImage(layout)) return false;
  if (backedUp <= 10) return backedUp == current;
  if (backedUp <= 14) return current >= backedUp;
  return current >= 15;
}

bool ImageComplete(int layout, std::u16string_view comment) {
  if (layout < 7) return true;
  const auto flag = [&](std::u16string_view section, std::u16string_view key) {
    // A missing or unreadable value counts as 0, so only an exact 1 sets the flag.
    return text::ParseInt(backup::ReadCommentValue(comment, section, key)).value_or(0) == 1;
  };
  return flag(u"Zentrova", u"1x1") && flag(u"DataFiles", u"allDatafiles");
}

}  // namespace zn::app::restorewizard
