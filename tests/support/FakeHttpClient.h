#pragma once
// Answers every GET with a set response and records the requests.

#include <string>
#include <vector>

#include "platform/HttpClient.h"

namespace zn::test {

// What a server answered.
inline platform::HttpResponse Answered(std::string body, int status = 200) {
  platform::HttpResponse response;
  response.outcome = platform::HttpOutcome::Answered;
  response.status = status;
  response.body = std::move(body);
  return response;
}

// A request that got no answer.
inline platform::HttpResponse NotAnswered(platform::HttpOutcome outcome, uint32_t error,
                                          std::u16string text) {
  platform::HttpResponse response;
  response.outcome = outcome;
  response.errorCode = error;
  response.errorText = std::move(text);
  return response;
}

class FakeHttpClient : public platform::HttpClient {
 public:
  platform::HttpResponse response = Answered({});
  std::vector<platform::HttpRequest> requests;

  platform::HttpResponse Get(const platform::HttpRequest& request) override {
    requests.push_back(request);
    platform::HttpResponse answer = response;
    if (answer.body.size() > request.bodyLimit) {
      answer.body.resize(request.bodyLimit);
      answer.truncated = true;
    }
    return answer;
  }
};

}  // namespace zn::test
