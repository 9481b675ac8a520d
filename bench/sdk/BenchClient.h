#pragma once
// The backend client of a benchmark against the development backend: plain
// http, the store and device information of a bench device, the client on
// `host`.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "sdk/Ads/DevInfo.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/Net/NetRequest.h"
#include "support/DevBackend.h"

namespace bench {

inline void CreateBenchClient(eng::GameObject* host, const std::string& url) {
  eng::HttpOptions options;
  options.allowHttp = true;
  eng::HttpClient::Shared().Configure(options);
  dbLocal::Create();
  DevInfo::Create("com.toothyzoo.bench", EStoreType::_GOOGLE_PLAY);
  DevInfo::_thisW()->OnCreate(1, "bench-client", "14", "42");
  NetRequest::Create(host,
                     NetAccount{test::DevBackend::kAccount, test::DevBackend::kToken, false, EContentRating::_CHILDREN},
                     BackendAddresses{url, url, url, url, url, url + "/evXX"});
}

}  // namespace bench
