#pragma once
// The backend client pointed at the development backend over loopback.

#include <algorithm>
#include <string>
#include <utility>

#include "engine/net/HttpClient.h"
#include "sdk/Net/NetRequest.h"
#include "support/DevBackend.h"

namespace test {

// Plain http to the development backend, with time-outs far above a loopback answer
// (a test of the stall time-out makes it shorter), and an extra CA if given.
inline void ConfigureLoopbackHttp(int stallSeconds = 5, const std::string& caFile = {}) {
  eng::HttpOptions options;
  options.allowHttp = true;
  options.caFile = caFile;
  options.connectTimeoutMs = 5000;
  options.stallSeconds = stallSeconds;
  options.totalTimeoutMs = std::max(30000, stallSeconds * 2000);
  eng::HttpClient::Shared().Configure(options);
}

inline NetAccount DevBackendAccount(EContentRating::E rating) {
  return NetAccount{DevBackend::kAccount, DevBackend::kToken, true, rating};
}

inline BackendAddresses DevBackendAddresses(const std::string& base) {
  return BackendAddresses{base, base, base, base, base, base + "/evXX"};
}

// A client with this account (the one before it goes); its routines run on `host`.
inline void CreateDevBackendClient(eng::GameObject* host, NetAccount account) {
  delete NetRequest::mc_this;
  NetRequest::mc_this = nullptr;
  NetRequest::Create(host, std::move(account), DevBackendAddresses(DevBackend::Shared().url()));
}

}  // namespace test
