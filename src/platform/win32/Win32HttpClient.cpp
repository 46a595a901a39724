/*
 * Performs one synchronous GET through WinHTTP. It opens a session, a connection and a request in
 * that order, each held by a Handle so that every early return closes whatever was opened. Any
 * failing call becomes a Failure response that carries the error code and its text, with time-outs
 * told apart from other errors. A 407 from a proxy that has a user configured is answered once
 * with credentials. The body is read in 4 KB chunks up to the request's limit.
 */
#include "platform/win32/Win32HttpClient.h"

#include <windows.h>

#include <winhttp.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/win32/SystemErrorText.h"
#include "platform/win32/Wide.h"

namespace zn::platform {
namespace {

struct CloseHandle {
  void operator()(HINTERNET handle) const { WinHttpCloseHandle(handle); }
};
using Handle = std::unique_ptr<void, CloseHandle>;

// WinHTTP's own errors have their texts in winhttp.dll; Wine has none there, and reports socket
// errors (WSAE...) besides.
std::u16string WinHttpErrorText(DWORD error) {
  std::u16string text;
  wchar_t* buffer = nullptr;
  // Only codes in WinHTTP's own range are looked up in winhttp.dll; all other codes go straight to
  // SystemErrorText.
  if (error >= WINHTTP_ERROR_BASE && error <= WINHTTP_ERROR_LAST &&
      FormatMessageW(
          FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_FROM_HMODULE,
          GetModuleHandleW(L"winhttp.dll"), error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr))
    text = Narrow16(buffer);
  // FORMAT_MESSAGE_ALLOCATE_BUFFER makes FormatMessageW allocate with LocalAlloc, so the buffer is
  // freed here once the text has been copied out.
  if (buffer) LocalFree(buffer);
  while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n' || text.back() == u' '))
    text.pop_back();
  return text.empty() ? SystemErrorText(error) : text;
}

HttpResponse Failure(DWORD error) {
  HttpResponse response;
  // WinHTTP's own time-out and the socket time-out both count as TimedOut; any other code is a
  // NetworkError.
  response.outcome = error == ERROR_WINHTTP_TIMEOUT || error == WSAETIMEDOUT ? HttpOutcome::TimedOut
                                                                             : HttpOutcome::NetworkError;
  response.errorCode = error;
  response.errorText = WinHttpErrorText(error);
  return response;
}

bool SendAndReceive(HINTERNET request) {
  return WinHttpSendRequest(request, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0) &&
         WinHttpReceiveResponse(request, nullptr);
}

DWORD StatusOf(HINTERNET request) {
  DWORD status = 0, size = sizeof(status);
  WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                      WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX);
  return status;
}

// The strongest scheme the proxy offers that WinHTTP can answer.
DWORD ChosenScheme(DWORD supported) {
  // Strongest first: supported = NTLM | BASIC gives NTLM. When none of the four is offered the
  // result is 0, and no credentials are set.
  for (DWORD scheme : {WINHTTP_AUTH_SCHEME_NEGOTIATE, WINHTTP_AUTH_SCHEME_NTLM, WINHTTP_AUTH_SCHEME_DIGEST,
                       WINHTTP_AUTH_SCHEME_BASIC}) {
    if (supported & scheme) return scheme;
  }
  return 0;
}

}  // namespace

HttpResponse Win32HttpClient::Get(const HttpRequest& request) {
  std::wstring proxyName;
  // Host and port are joined into one proxy name, e.g. L"proxy:8080".
  if (request.proxy) proxyName = Wide(request.proxy->host) + L":" + std::to_wstring(request.proxy->port);
  Handle session(
      WinHttpOpen(nullptr, request.proxy ? WINHTTP_ACCESS_TYPE_NAMED_PROXY : WINHTTP_ACCESS_TYPE_NO_PROXY,
                  request.proxy ? proxyName.c_str() : WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
  if (!session) return Failure(GetLastError());
  WinHttpSetTimeouts(session.get(), request.connectTimeoutMs, request.connectTimeoutMs, request.readTimeoutMs,
                     request.readTimeoutMs);
  // Waiting for the status line has a time-out of its own (90 s unless set).
  DWORD responseTimeout = static_cast<DWORD>(request.readTimeoutMs);
  WinHttpSetOption(session.get(), WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &responseTimeout,
                   sizeof(responseTimeout));
  Handle connection(
      WinHttpConnect(session.get(), Wide(request.host).c_str(), static_cast<INTERNET_PORT>(request.port), 0));
  if (!connection) return Failure(GetLastError());
  Handle call(WinHttpOpenRequest(connection.get(), L"GET", Wide(request.path).c_str(), nullptr,
                                 WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES, 0));
  if (!call) return Failure(GetLastError());
  if (!request.accept.empty()) {
    const std::wstring header = L"Accept: " + Wide(request.accept);
    WinHttpAddRequestHeaders(call.get(), header.c_str(), static_cast<DWORD>(header.size()),
                             WINHTTP_ADDREQ_FLAG_ADD | WINHTTP_ADDREQ_FLAG_REPLACE);
  }
  if (!SendAndReceive(call.get())) return Failure(GetLastError());

  DWORD status = StatusOf(call.get());
  // Only a 407 with a proxy user configured is retried; otherwise the 407 falls through as an
  // Answered response.
  if (status == HTTP_STATUS_PROXY_AUTH_REQ && request.proxy && !request.proxy->user.empty()) {
    DWORD supported = 0, first = 0, target = 0;
    const DWORD scheme =
        WinHttpQueryAuthSchemes(call.get(), &supported, &first, &target) ? ChosenScheme(supported) : 0;
    if (scheme && WinHttpSetCredentials(call.get(), WINHTTP_AUTH_TARGET_PROXY, scheme,
                                        Wide(request.proxy->user).c_str(),
                                        Wide(request.proxy->password).c_str(), nullptr)) {
      // The same request handle is sent again with the credentials attached; a second 407 is
      // returned as it is.
      if (!SendAndReceive(call.get())) return Failure(GetLastError());
      status = StatusOf(call.get());
    }
  }

  HttpResponse response;
  response.outcome = HttpOutcome::Answered;
  response.status = static_cast<int>(status);
  char buffer[4096];
  for (;;) {
    DWORD read = 0;
    // A read error in the middle of the body drops the partial body and reports a failure.
    if (!WinHttpReadData(call.get(), buffer, sizeof(buffer), &read)) return Failure(GetLastError());
    if (read == 0) break;
    // The body never exceeds bodyLimit, so room cannot underflow. E.g. with a limit of 10000 after
    // two full chunks (8192): read 4096 gives room 1808, so 1808 bytes are kept and truncated is
    // set. A read that fills room exactly is not yet a truncation; the next non-empty read then
    // finds room 0.
    const size_t room = request.bodyLimit - response.body.size();
    response.body.append(buffer, std::min<size_t>(read, room));
    if (read > room) {
      response.truncated = true;
      break;
    }
  }
  return response;
}

}  // namespace zn::platform
