#pragma once
#include "platform/HttpClient.h"

namespace zn::platform {

// WinHTTP, synchronous. A proxy that asks for authentication gets the user and password once.
class Win32HttpClient : public HttpClient {
 public:
  HttpResponse Get(const HttpRequest& request) override;
};

}  // namespace zn::platform
