/*
 * Joins the four version numbers as major.minor, followed by build.revision in square brackets.
 */
#include "app/VersionLine.h"

#include "text/Numbers.h"

namespace zn::app {

std::u16string VersionLine(const platform::FileVersion& version) {
  return u"Version " + text::IntText(version.major) + u"." + text::IntText(version.minor) + u" [" +
         text::IntText(version.build) + u"." + text::IntText(version.revision) + u"]";
}

}  // namespace zn::app
