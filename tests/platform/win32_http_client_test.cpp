// WinHTTP through our port against the server of http_test_server.py on the loopback address:
// answers, error statuses, the limit on the body, time-outs, refused connections and a proxy
// that asks for the user's credentials.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/win32/Win32HttpClient.h"

namespace zn::platform {
namespace {

// Reads a port number from an environment variable into a buffer of 16 wide characters. A variable
// that is not set gives 0, which SetUp rejects.
int PortFromEnvironment(const wchar_t* name) {
  wchar_t value[16] = {};
  if (!GetEnvironmentVariableW(name, value, 16)) return 0;
  return std::stoi(value);
}

class HttpClientTest : public ::testing::Test {
 protected:
  // Every test stops at once when no port was handed in, that is outside the test server.
  void SetUp() override { ASSERT_NE(port_, 0) << "runs under http_test_server.py"; }
  HttpRequest Request(std::u16string path) {
    HttpRequest request;
    request.host = u"127.0.0.1";
    request.port = port_;
    request.path = std::move(path);
    // The server echoes this header back in the body of /dl/version.txt, so the first test can
    // check that it arrived unchanged.
    request.accept = u"text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
    return request;
  }

  // This is read when the fixture is constructed, before SetUp checks it.
  int port_ = PortFromEnvironment(L"ZN_HTTP_PORT");
  Win32HttpClient client_;
};

TEST_F(HttpClientTest, VersionFileWithTheAcceptHeader) {
  const HttpResponse response = client_.Get(Request(u"/dl/version.txt"));
  ASSERT_EQ(response.outcome, HttpOutcome::Answered);
  EXPECT_EQ(response.status, 200);
  // The body has three lines: the build number, the version line, and the Accept header exactly as
  // the server received it.
  EXPECT_EQ(
      response.body,
      "1146\r\n11.21.0 (Build 1146)\r\ntext/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8\r\n");
  EXPECT_FALSE(response.truncated);
}

TEST_F(HttpClientTest, ErrorStatusIsAnAnswer) {
  const HttpResponse response = client_.Get(Request(u"/nothing"));
  ASSERT_EQ(response.outcome, HttpOutcome::Answered);
  EXPECT_EQ(response.status, 404);
}

TEST_F(HttpClientTest, BodyIsReadUpToTheLimit) {
  HttpRequest request = Request(u"/huge");
  // With a limit of 8192 the body is exactly 8192 bytes and marked truncated, so the read stops at
  // the limit instead of failing.
  request.bodyLimit = 8192;
  const HttpResponse response = client_.Get(request);
  ASSERT_EQ(response.outcome, HttpOutcome::Answered);
  EXPECT_EQ(response.body, std::string(8192, 'x'));
  EXPECT_TRUE(response.truncated);
}

TEST_F(HttpClientTest, SilentServerTimesOut) {
  HttpRequest request = Request(u"/slow");
  // A 500 ms read time-out against a path that does not answer must end as TimedOut, not as a
  // network error.
  request.readTimeoutMs = 500;
  const HttpResponse response = client_.Get(request);
  EXPECT_EQ(response.outcome, HttpOutcome::TimedOut);
}

TEST_F(HttpClientTest, RefusedConnectionIsANetworkErrorWithText) {
  HttpRequest request = Request(u"/dl/version.txt");
  // This second port comes from the environment and is the one the connection is refused on.
  request.port = PortFromEnvironment(L"ZN_HTTP_CLOSED_PORT");
  const HttpResponse response = client_.Get(request);
  EXPECT_EQ(response.outcome, HttpOutcome::NetworkError);
  EXPECT_NE(response.errorCode, 0u);
  EXPECT_FALSE(response.errorText.empty()) << response.errorCode;
}

TEST_F(HttpClientTest, ProxyGetsTheAbsoluteAddressAndTheCredentials) {
  HttpRequest request = Request(u"/dl/version.txt");
  request.host = u"updates.example";
  request.port = 80;
  // The request goes to the test server acting as proxy, with user anna and her password. The
  // server echoes the request line and the Basic credentials in its body.
  request.proxy = HttpProxy{u"127.0.0.1", port_, u"anna", u"Geheim"};
  const HttpResponse response = client_.Get(request);
  ASSERT_EQ(response.outcome, HttpOutcome::Answered);
  EXPECT_EQ(response.status, 200);
  // "anna:Geheim" in Base64.
  // Windows leaves the default port out of the address, Wine names it.
  const std::string credentials = "\nBasic YW5uYTpHZWhlaW0=\n";
  // Either form of the absolute request line is accepted, with or without ":80".
  EXPECT_TRUE(response.body == "GET http://updates.example/dl/version.txt HTTP/1.1" + credentials ||
              response.body == "GET http://updates.example:80/dl/version.txt HTTP/1.1" + credentials)
      << response.body;
}

}  // namespace
}  // namespace zn::platform
