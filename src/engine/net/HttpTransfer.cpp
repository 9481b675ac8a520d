/*
 * Starts the request in the constructor with a callback that holds `this`, so an unfinished
 * transfer must be cancelled before the object goes.
 */
#include "engine/net/HttpTransfer.h"

#include <utility>

namespace eng {

HttpTransfer::HttpTransfer(HttpRequest request, Then then, HttpClient& client) : client_(client) {
  id_ = client_.Start(std::move(request), [this, then = std::move(then)](HttpResult&& r) {
    result_ = std::move(r);
    if (then) then(result_);
    done_ = true;
  });
}

HttpTransfer::~HttpTransfer() {
  if (!done_) client_.Cancel(id_);
}

Routine HttpTransfer::Wait() {
  while (!done_) co_await NextFrame{};
}

}  // namespace eng
