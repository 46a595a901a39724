#pragma once
// Plain HTTP GET of one address, optionally through a proxy, with time-outs and a limit on what is
// read of the answer.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace zn::platform {

struct HttpProxy {
  std::u16string host;
  int port = 80;
  std::u16string user, password;  // empty user: no proxy authentication
};

struct HttpRequest {
  std::u16string host;
  int port = 80;
  std::u16string path;  // begins with "/"
  std::u16string accept;
  std::optional<HttpProxy> proxy;
  int connectTimeoutMs = 10000;
  int readTimeoutMs = 10000;
  size_t bodyLimit = 8192;  // at most this many bytes of the body are kept
};

enum class HttpOutcome {
  Answered,      // the server sent a status line; status and body are set
  TimedOut,      // no connection or no answer within the time-outs
  NetworkError,  // any other failure of the network layer; errorCode and errorText are set
};

struct HttpResponse {
  HttpOutcome outcome = HttpOutcome::NetworkError;
  int status = 0;
  std::string body;        // at most bodyLimit bytes
  bool truncated = false;  // the body was longer than bodyLimit
  uint32_t errorCode = 0;
  std::u16string errorText;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual HttpResponse Get(const HttpRequest& request) = 0;
};

}  // namespace zn::platform
