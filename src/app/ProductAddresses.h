#pragma once
// The maker's addresses that the program shows and opens.

namespace zn::app {

inline constexpr char16_t kWebAddress[] = u"https://www.brightmoor-software.de/zentrova/";
// The web server that tells the newest build (plain HTTP).
inline constexpr char16_t kUpdateHost[] = u"www.brightmoor-software.de";
inline constexpr char16_t kSupportMail[] = u"support@brightmoor-software.de";
// The build date the about box shows.
inline constexpr char16_t kBuildDate[] = u"09.04.2024";

}  // namespace zn::app
