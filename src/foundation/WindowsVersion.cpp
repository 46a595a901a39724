/*
 * Maps an OS version to the small code used in thresholds: 9x versions through Windows9xCode, all
 * others through the NT table. Only an unknown NT version prompts the user.
 */
#include "foundation/WindowsVersion.h"

#include "text/Numbers.h"

namespace zn::foundation {

namespace {

int Windows9xCode(const platform::OsVersion& v) {
  if (v.major != 4) return kWindowsUnknown;
  if (v.minor == 0) return 0;
  // Minor 10 gives 2 when the service-pack text has 'A' as its second character, else 1.
  if (v.minor == 10) return v.servicePack.size() >= 2 && v.servicePack[1] == u'A' ? 2 : 1;
  if (v.minor == 90) return 3;
  return kWindowsUnknown;
}

int WindowsNtCode(const platform::OsVersion& v) {
  if (v.major <= 4) return 4;
  // Example: 5.1 gives 6 and 6.1 gives 9; 6.2 and 6.3 share 10.
  if (v.major == 5 && v.minor <= 2) return 5 + static_cast<int>(v.minor);
  if (v.major == 6 && v.minor <= 1) return 8 + static_cast<int>(v.minor);
  if (v.major == 6 && (v.minor == 2 || v.minor == 3)) return 10;
  if ((v.major == 6 && v.minor == 4) || (v.major == 10 && v.minor == 0)) return 11;
  return kWindowsUnknown;
}

}  // namespace

int WindowsVersionCode(const platform::OsVersion& version, platform::Prompter& prompter) {
  // An unknown 9x version returns 255 without a note.
  if (version.platformId == 1) return Windows9xCode(version);
  int code = WindowsNtCode(version);
  if (code == kWindowsUnknown) {
    prompter.Note(u"Windows Version unbekannt! Unknown Windows version! Major: " + text::IntText(version.major) +
                  u", Minor: " + text::IntText(version.minor));
  }
  return code;
}

}  // namespace zn::foundation
