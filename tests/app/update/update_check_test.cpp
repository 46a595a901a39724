/*
 * Tests StartUpdateCheck, which stores the proxy fields, fetches a version file over HTTP and
 * reports through an UpdateCheckView, a prompter and a callback that opens the web site. The first
 * line of the body is a build number compared with the installed build 1145, and the second is the
 * version text that gets logged. A rejected or unreadable answer logs a reason and then the
 * undecided line. A newer build asks yes or no and calls the callback only on yes. A network error
 * goes to a plain message box and does not offer closing.
 */
#include "app/update/UpdateCheck.h"

#include <gtest/gtest.h>

#include "foundation/SettingKeys.h"
#include "support/FakeHttpClient.h"
#include "support/FakePlatform.h"

namespace zn::app::update {
namespace {

namespace keys = foundation::keys;
using platform::HttpOutcome;
using platform::HttpResponse;

constexpr char16_t kFetching[] = u"Versionsinformationen werden abgerufen...";
// The installed build in this text, 1145, is what server build numbers are compared against.
constexpr char16_t kInstalled[] =
    u"Version der installierten Software: 11.20.205 (Build 1145) vom 09.04.2024";
constexpr char16_t kCurrent[] = u"Kein Update vorhanden. Ihre Software ist auf dem aktuellen Stand!";
constexpr char16_t kUndecided[] = u"Ob ein Update vorhanden ist, konnte nicht festgestellt werden.";

// Records every call instead of drawing, so the tests can compare log lines and the two flags.
struct RecordingView : UpdateCheckView {
  std::vector<std::u16string> log;
  bool startDisabled = false, closeOffered = false;
  void AddLog(const std::u16string& line) override { log.push_back(line); }
  void DisableStart() override { startDisabled = true; }
  void OfferClose() override { closeOffered = true; }
};

class UpdateCheckTest : public ::testing::Test {
 protected:
  // Default ProxyFields leave the proxy unused; the lambda counts web-site openings instead of
  // opening anything.
  void Start(const ProxyFields& fields = {}) {
    StartUpdateCheck({settings_, fake_.dpapi, fake_.prompter, http_, [this] { ++webSiteOpened_; }}, view_,
                     fields);
  }
  // Sets an answered response with this body and the given status, 200 unless stated.
  void Serve(std::string body, int status = 200) { http_.response = test::Answered(std::move(body), status); }

  test::FakePlatform fake_;
  foundation::SettingsStore settings_{fake_.platform};
  test::FakeHttpClient http_;
  RecordingView view_;
  int webSiteOpened_ = 0;
};

std::u16string OnServer(std::u16string_view version) {
  return u"Version auf dem Webserver          : " + std::u16string(version);
}

TEST_F(UpdateCheckTest, AnswersOfTheServerGiveTheirLogLines) {
  struct Case {
    const char* name;
    HttpResponse response;
    std::vector<std::u16string> log;  // after "Versionsinformationen werden abgerufen..."
  };
  using test::Answered;
  // Builds up to 1145, including negative ones, count as current, and an empty first line does
  // too. The version line is logged even when the build is rejected. Non-decimal text and values
  // above 4294967295 make the result undecided, and the status is checked before the body. Empty,
  // blank, 20000-byte and NUL-containing bodies are not parsed at all.
  const Case cases[] = {
      {"same build",
       Answered("1145\n11.20.205 (Build 1145)\n"),
       {kInstalled, OnServer(u"11.20.205 (Build 1145)"), kCurrent}},
      {"older build", Answered("1100\n11.19\n"), {kInstalled, OnServer(u"11.19"), kCurrent}},
      {"negative build", Answered("-5\nalt\n"), {kInstalled, OnServer(u"alt"), kCurrent}},
      {"windows line ends",
       Answered("1145\r\n11.20 neu\r\nmore\r\n"),
       {kInstalled, OnServer(u"11.20 neu"), kCurrent}},
      {"empty first line", Answered("\n12.0\n"), {kInstalled, OnServer(u"12.0"), kCurrent}},
      {"first line no number",
       Answered("<html>\n<body>\n"),
       {kInstalled, OnServer(u"<body>"), u"Die Build-Nummer auf dem Webserver ist keine Zahl: <html>",
        kUndecided}},
      {"hexadecimal is no build number",
       Answered("$FFFF\n99\n"),
       {kInstalled, OnServer(u"99"), u"Die Build-Nummer auf dem Webserver ist keine Zahl: $FFFF",
        kUndecided}},
      {"number beyond 32 bits",
       Answered("4294968441\n99.0\n"),
       {kInstalled, OnServer(u"99.0"), u"Die Build-Nummer auf dem Webserver ist zu groß: 4294968441",
        kUndecided}},
      {"HTTP 404",
       Answered("1146\nNot Found\n", 404),
       {u"Der Webserver hat die Versionsinformationen nicht geliefert (HTTP-Status 404).", kUndecided}},
      {"empty body", Answered(""), {u"Die Versionsinformationen des Webservers sind leer.", kUndecided}},
      {"blank body",
       Answered(" \r\n \r\n"),
       {u"Die Versionsinformationen des Webservers sind leer.", kUndecided}},
      {"huge body",
       Answered("1146\n" + std::string(20000, 'x')),
       {u"Die Versionsinformationen des Webservers sind zu groß und wurden nicht ausgewertet.", kUndecided}},
      {"binary body",
       Answered(std::string("1146\n\x00\x01\x02", 8)),
       {u"Die Versionsinformationen des Webservers sind kein Text und wurden nicht ausgewertet.",
        kUndecided}},
      {"time-out",
       test::NotAnswered(HttpOutcome::TimedOut, 12002, u"Zeitüberschreitung"),
       {u"Der Webserver hat nicht innerhalb von 10 Sekunden geantwortet.", kUndecided}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The view is reset each round so the log holds only this case's lines; the settings and HTTP
    // fake carry over between cases.
    view_ = {};
    http_.response = c.response;
    Start();
    // Every log begins with the fetching line, which the cases leave out.
    std::vector<std::u16string> expected{kFetching};
    expected.insert(expected.end(), c.log.begin(), c.log.end());
    EXPECT_EQ(view_.log, expected);
    EXPECT_TRUE(view_.startDisabled);
    EXPECT_TRUE(view_.closeOffered);
  }
  // No case in the table raises a prompt or opens the site.
  EXPECT_TRUE(fake_.prompter.shown().empty());
  EXPECT_EQ(webSiteOpened_, 0);
}

TEST_F(UpdateCheckTest, NewerBuildAsksAndOpensTheWebSiteOnYes) {
  Serve("1146\r\n11.21.0 (Build 1146) vom 01.05.2024\r\n");
  // The scripted Yes answers the prompt, so the callback runs once; the second run answers No and
  // the count stays at 1.
  fake_.prompter.Answer(platform::kIdYes);
  Start();
  EXPECT_EQ(view_.log, (std::vector<std::u16string>{kFetching, kInstalled,
                                                    OnServer(u"11.21.0 (Build 1146) vom 01.05.2024"),
                                                    u"NEUE VERSION IST VERFÜGBAR."}));
  ASSERT_EQ(fake_.prompter.shown().size(), 1u);
  EXPECT_EQ(fake_.prompter.shown()[0].text,
            u"Die neue Version 11.21.0 (Build 1146) vom 01.05.2024 ist verfügbar. Möchten Sie diese "
            u"herunterladen?");
  EXPECT_EQ(fake_.prompter.shown()[0].caption, u"Information");
  // Only the low four bits are compared, since they hold the button set and the other bits may
  // carry further flags.
  EXPECT_EQ(fake_.prompter.shown()[0].flags & 0xF, platform::kMbYesNo);
  EXPECT_EQ(webSiteOpened_, 1);

  fake_.prompter.Answer(platform::kIdNo);
  Start();
  EXPECT_EQ(webSiteOpened_, 1);
}

// By default the request goes to port 80 and the fixed path with 10-second connect and read
// timeouts and no proxy. A stored kUpdateServer of host:port overrides host and port, and used
// proxy fields reach the request with the port as a number and the password in plain form.
TEST_F(UpdateCheckTest, RequestForTheVersionFile) {
  Serve("1145\nx\n");
  Start();
  ASSERT_EQ(http_.requests.size(), 1u);
  const platform::HttpRequest& request = http_.requests[0];
  EXPECT_EQ(request.host, u"www.brightmoor-software.de");
  EXPECT_EQ(request.port, 80);
  EXPECT_EQ(request.path, u"/dl/version.txt");
  EXPECT_EQ(request.accept, u"text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
  EXPECT_EQ(request.connectTimeoutMs, 10000);
  EXPECT_EQ(request.readTimeoutMs, 10000);
  EXPECT_FALSE(request.proxy);

  settings_.WriteSettingString(keys::kUpdateServer, u"127.0.0.1:8765");
  Start({true, u"proxy.lan", u"3128", u"anna", u"Geheim"});
  ASSERT_EQ(http_.requests.size(), 2u);
  EXPECT_EQ(http_.requests[1].host, u"127.0.0.1");
  EXPECT_EQ(http_.requests[1].port, 8765);
  ASSERT_TRUE(http_.requests[1].proxy);
  EXPECT_EQ(http_.requests[1].proxy->host, u"proxy.lan");
  EXPECT_EQ(http_.requests[1].proxy->port, 3128);
  EXPECT_EQ(http_.requests[1].proxy->password, u"Geheim");
}

// A checked box with a blank server shows an error captioned "Fehler" and returns before anything
// is logged, requested or stored.
TEST_F(UpdateCheckTest, UsedProxyWithoutServerIsRefused) {
  Start({true, u"   ", u"3128", u"anna", u"Geheim"});
  ASSERT_EQ(fake_.prompter.shown().size(), 1u);
  EXPECT_EQ(
      fake_.prompter.shown()[0].text,
      u"Wenn Sie den Haken bei Firewall/Proxy setzen, dann müssen Sie auch die Adresse des Proxyservers "
      u"angeben!");
  EXPECT_EQ(fake_.prompter.shown()[0].caption, u"Fehler");
  EXPECT_TRUE(http_.requests.empty());
  EXPECT_TRUE(view_.log.empty());
  EXPECT_FALSE(view_.startDisabled);
  EXPECT_FALSE(settings_.SettingExists(keys::kProxyEnable));
  EXPECT_FALSE(settings_.SettingExists(keys::kProxyUsername));
}

// The socket error code and text go into a plain message box, while the log only says that the
// connection failed.
TEST_F(UpdateCheckTest, NetworkErrorShowsTheSocketErrorAndClaimsNothing) {
  http_.response = test::NotAnswered(HttpOutcome::NetworkError, 12029, u"Keine Verbindung");
  Start({true, u"proxy.lan", u"x", u"", u""});
  ASSERT_EQ(fake_.prompter.shown().size(), 1u);
  EXPECT_TRUE(fake_.prompter.shown()[0].plain);
  EXPECT_EQ(fake_.prompter.shown()[0].text, u"Socket Error: 12029\r\nKeine Verbindung");
  EXPECT_EQ(view_.log, (std::vector<std::u16string>{
                           kFetching, u"Die Verbindung zum Webserver ist fehlgeschlagen.", kUndecided}));
  EXPECT_FALSE(view_.closeOffered);
  // The proxy settings were stored before the fetch.
  EXPECT_EQ(settings_.ReadSettingInteger(keys::kProxyEnable), 1);
  // The port "x" is stored as 80, which shows the proxy fields were applied before the request.
  EXPECT_EQ(settings_.ReadSettingInteger(keys::kProxyPort), 80);
}

}  // namespace
}  // namespace zn::app::update
