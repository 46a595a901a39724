/*
 * Maps an Outlook version text to the name shown to the user; version 16 is named according to the
 * Windows version code.
 */
#include "outlook/OutlookInstall.h"

#include "outlook/OfficeKeys.h"

namespace zn::outlook {

std::u16string OutlookDisplayName(std::u16string_view version, int windowsVersionCode) {
  switch (VersionNumber(version)) {
    case 7:
      return u"Outlook 97";
    case 8:
      return u"Outlook 98";
    case 9:
      return u"Outlook 2000";
    case 10:
      return u"Outlook XP";
    case 11:
      return u"Outlook 2003";
    case 12:
      return u"Outlook 2007";
    case 14:
      return u"Outlook 2010";
    case 15:
      return u"Outlook 2013";
    case 16:
      // Code 11 and above give "Outlook ab 2016". Version 13 and text that is not a number give
      // "unbekannt".
      return windowsVersionCode >= 11 ? u"Outlook ab 2016" : u"Outlook 2016";
    default:
      return u"unbekannt";
  }
}

}  // namespace zn::outlook
