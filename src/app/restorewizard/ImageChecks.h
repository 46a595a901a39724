#pragma once
// The two tests a backup must pass before its profile can be restored as a 1:1 image.

#include <string_view>

namespace zn::app::restorewizard {

// "Sind die Outlook-Versionen kompatibel?": up to Outlook 2002 (10) only the same version; from
// 2003 to 2010 (11-14) the same or a newer one; from 2013 (15) on any version from 2013 on. A
// backup whose layout version cannot be read (0) never passes.
bool ImageVersionsCompatible(int layout, int backedUp, int current);

// "Sind alle Einstellungen, Daten und Laufwerke vorhanden?": before layout 7 every backup; from 7
// on one made as a complete backup ("Zentrova"/"1x1" and "DataFiles"/"allDatafiles" set).
bool ImageComplete(int layout, std::u16string_view comment);

// Layouts 1 to 4 cannot carry the profile image.
inline bool LayoutTooOldForImage(int layout) {
  return layout >= 1 && layout <= 4;
}

}  // namespace zn::app::restorewizard
