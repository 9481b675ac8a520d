#pragma once
// One request bound to its owner, for routines:
//
//   eng::HttpTransfer t(std::move(request));
//   co_await t.Wait();                 // or: while (!t.done()) co_await eng::NextFrame{};
//   const eng::HttpResult& r = t.result();
//
// Destroying it (the routine stopped, its host gone) cancels the request: nothing is called
// back into an owner that no longer exists.

#include <cstdint>
#include <functional>

#include "engine/core/Routine.h"
#include "engine/net/HttpClient.h"

namespace eng {

class HttpTransfer {
 public:
  // `then` (optional) sees the result on the frame it arrives, before done() turns true.
  using Then = std::function<void(HttpResult&)>;
  explicit HttpTransfer(HttpRequest request, Then then = {}, HttpClient& client = HttpClient::Shared());
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  bool done() const { return done_; }
  // Valid once done().
  const HttpResult& result() const { return result_; }
  // Resumes the awaiting routine on the frame the result arrived (at once when it has).
  Routine Wait();

 private:
  HttpClient& client_;
  HttpResult result_;
  uint64_t id_ = 0;
  bool done_ = false;
};

}  // namespace eng
