/*
 * Writes the browsers the demo user has: for each, an entry under the machine's StartMenuInternet
 * key, an empty file at the program's path, and its profile files in the user's folders.
 * WriteBrowsers writes the three in a fixed order through one DemoWriter. A piece that fails is
 * collected there as a problem, and the rest is still written.
 */
#include "demo/DemoParts.h"

namespace zn::demo {

namespace {

constexpr auto kMachine = platform::RegRoot::LocalMachine;
// Ends in a backslash so that a browser's key name can be appended directly.
constexpr char16_t kStartMenu[] = u"SOFTWARE\\Clients\\StartMenuInternet\\";

void WriteFirefox(DemoWriter& out, const DemoLayout& layout) {
  const std::u16string exe = layout.programFiles + u"Mozilla Firefox\\firefox.exe";
  out.String(kMachine, std::u16string(kStartMenu) + u"FIREFOX.EXE", u"", u"Mozilla Firefox");
  out.String(kMachine, u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\firefox.exe", u"", exe);
  // An empty file, so that the program path registered under App Paths exists.
  out.Text(exe, u"");

  const std::u16string firefox = layout.FirefoxFolder();
  const std::u16string first = kFirefoxProfiles[0], second = kFirefoxProfiles[1];
  out.Text(firefox + u"profiles.ini",
           u"[Install308046B0AF4A39CB]\r\nDefault=Profiles/" + first +
               u"\r\nLocked=1\r\n\r\n"
               u"[Profile1]\r\nName=Arbeit\r\nIsRelative=1\r\nPath=Profiles/" +
               second +
               u"\r\n\r\n"
               u"[Profile0]\r\nName=default-release\r\nIsRelative=1\r\nPath=Profiles/" +
               first + u"\r\nDefault=1\r\n\r\n[General]\r\nStartWithLastProfile=1\r\nVersion=2\r\n");
  // Both profile folders get the same logins.json and prefs.js. The SQLite databases beside them
  // are listed by DemoLayout::PreparedFiles and are not written here.
  for (const std::u16string& name : {first, second}) {
    const std::u16string profile = firefox + u"Profiles\\" + name + u"\\";
    out.Text(profile + u"logins.json",
             u"{\"nextId\":2,\"logins\":[{\"id\":1,\"hostname\":\"https://www.muster-gmbh.de\","
             u"\"encryptedUsername\":\"MEIEEPgAAAAAAAAAAAAAAAAAAAEwFAYIKoZIhvcNAwcECKz\","
             u"\"encryptedPassword\":\"MEIEEPgAAAAAAAAAAAAAAAAAAAEwFAYIKoZIhvcNAwcECJm\"}],"
             u"\"version\":3}");
    out.Text(profile + u"prefs.js",
             u"user_pref(\"browser.startup.homepage\", \"https://www.muster-gmbh.de\");\n");
  }
}

// Builds a bookmarks JSON with one URL in the bar and an empty second folder. Name and url go in
// unescaped, so they must hold no quote or backslash.
std::u16string Bookmarks(std::u16string_view name, std::u16string_view url) {
  return u"{\"roots\":{\"bookmark_bar\":{\"children\":[{\"name\":\"" + std::u16string(name) +
         u"\",\"type\":\"url\",\"url\":\"" + std::u16string(url) +
         u"\"}],\"name\":\"Lesezeichenleiste\",\"type\":\"folder\"},"
         u"\"other\":{\"children\":[],\"name\":\"Weitere Lesezeichen\",\"type\":\"folder\"}},\"version\":1}";
}

void WriteChrome(DemoWriter& out, const DemoLayout& layout) {
  out.String(kMachine, std::u16string(kStartMenu) + u"Google Chrome", u"", u"Google Chrome");
  out.Text(layout.local + u"Google\\Chrome\\Application\\chrome.exe", u"");
  const std::u16string data = layout.ChromeUserData();
  // Local State names the profiles Default and Profile 1. These are the same folder names the
  // Bookmarks and Preferences files are written to below, and Default is the last used.
  out.Text(data + u"Local State",
           u"{\"browser\":{\"enabled_labs_experiments\":[]},\"profile\":{\"info_cache\":{"
           u"\"Default\":{\"name\":\"Anna\",\"is_using_default_name\":false},"
           u"\"Profile 1\":{\"name\":\"Arbeit\",\"is_using_default_name\":false}},"
           u"\"last_used\":\"Default\"}}");
  out.Text(data + u"Default\\Bookmarks", Bookmarks(u"Tagesschau", u"https://www.tagesschau.de/"));
  out.Text(data + u"Default\\Preferences", u"{\"profile\":{\"name\":\"Anna\"}}");
  out.Text(data + u"Profile 1\\Bookmarks", Bookmarks(u"Muster GmbH", u"https://www.muster-gmbh.de/"));
  out.Text(data + u"Profile 1\\Preferences", u"{\"profile\":{\"name\":\"Arbeit\"}}");
}

// Internet Explorer as Windows 10 still lists it; its favourites are written with the Office files.
void WriteInternetExplorer(DemoWriter& out) {
  out.String(kMachine, std::u16string(kStartMenu) + u"IEXPLORE.EXE", u"", u"Internet Explorer");
}

}  // namespace

void WriteBrowsers(DemoWriter& out, const DemoLayout& layout) {
  WriteInternetExplorer(out);
  WriteFirefox(out, layout);
  WriteChrome(out, layout);
}

}  // namespace zn::demo
