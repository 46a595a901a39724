#pragma once
// The maker's addresses that the program shows and opens.

namespace zn::app {

inline constexpr char16_t kWebAddress[] = u"https://www.brightmoor-software.de/zentrova/";
inline constexpr char16_t kSupportMail[] = u"support@brightmoor-software.de";
// The build date the about box shows.
inline constexpr char16_t kBuildDate[] = u"09.04.2024";

}  // namespace zn::app
