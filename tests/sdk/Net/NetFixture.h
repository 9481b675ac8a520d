#pragma once
// The backend client against the development backend over loopback: a fresh
// engine stepped with a fixed step, the device information and the store of a
// test device, and the client on a host object of its own. Network outcomes
// are waited for by stepping frames (with a generous bound), each frame after
// the sockets had a moment, so game time never races ahead of an answer.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/automation/EventTrace.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/net/HttpClient.h"
#include "sdk/Ads/DevInfo.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/Net/DevBackendClient.h"
#include "sdk/Net/NetRequest.h"
#include "sdk/SdkFixture.h"
#include "support/DevBackend.h"

namespace test {

using Fields = std::vector<std::pair<std::string, std::string>>;

class NetFixture : public SdkFixture {
 public:
  static void ConfigureHttp(int stallSeconds = 5, const std::string& caFile = {}) {
    ConfigureLoopbackHttp(stallSeconds, caFile);
  }

 protected:
  // 1/64 s is exact in binary, so a wait of 8.9 s is 570 frames without rounding doubt.
  static constexpr float kStep = 1.0f / 64;
  static constexpr int kNetFrames = 4000;  // bound for an answer over loopback, not a timing

  static DevBackend& backend() { return DevBackend::Shared(); }

  void SetUp() override {
    SdkFixture::SetUp();
    backend().ClearFaults();
    backend().ClearRequests();
    eng::Random::Seed(7);
    engine = std::make_unique<eng::Engine>();
    ConfigureHttp();
    dbLocal::Create();
    DevInfo::Create("com.toothyzoo.test", EStoreType::_GOOGLE_PLAY);
    DevInfo::_thisW()->OnCreate(1, "client-1", "14", "42");
    host = eng::GameObject::Create("NetHost");
    CreateClient(Account(EContentRating::_CHILDREN));
    eng::EventTrace::SetMirror([this](const std::string& line) { trace.push_back(line); });
  }

  void TearDown() override {
    eng::EventTrace::SetMirror(nullptr);
    SdkSingletons::ResetAll();
    engine.reset();
    backend().ClearFaults();
    SdkFixture::TearDown();
  }

  static NetAccount Account(EContentRating::E rating) { return DevBackendAccount(rating); }
  static BackendAddresses Addresses(const std::string& base) { return DevBackendAddresses(base); }
  // A client with another account or content rating (the first one goes).
  void CreateClient(NetAccount account) { CreateDevBackendClient(host, std::move(account)); }
  NetRequest& net() { return *NetRequest::mc_this; }
  static size_t inFlight() { return eng::HttpClient::Shared().inFlight(); }

  void Step() {
    if (inFlight()) eng::HttpClient::Shared().AwaitActivity(5);
    engine->Step(kStep);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  // Steps until `done`; false when it did not come within `maxFrames`.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = kNetFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  // Every request in flight has ended.
  bool Settle(int maxFrames = kNetFrames) {
    return StepUntil([] { return inFlight() == 0; }, maxFrames);
  }
  // Frames until the next request starts; -1 when none did within `maxFrames`.
  int FramesToNextStart(int maxFrames) {
    for (int i = 1; i <= maxFrames; ++i) {
      size_t before = inFlight();
      Step();
      if (inFlight() > before) return i;
    }
    return -1;
  }

  // The backend's record of requests to `path` ("" for all), oldest first.
  static std::vector<nlohmann::json> RequestsTo(const std::string& path) {
    std::vector<nlohmann::json> out;
    for (const auto& r : backend().Requests())
      if (path.empty() || r["path"] == path) out.push_back(r);
    return out;
  }
  static Fields FieldsOf(const nlohmann::json& request) {
    Fields out;
    for (const auto& f : request["fields"]) out.emplace_back(f[0].get<std::string>(), f[1].get<std::string>());
    return out;
  }
  static std::string Field(const nlohmann::json& request, const std::string& name) {
    for (const auto& [k, v] : FieldsOf(request))
      if (k == name) return v;
    return "(absent)";
  }
  // Trace lines of one event name, as JSON.
  std::vector<nlohmann::json> TraceOf(const std::string& ev) const {
    std::vector<nlohmann::json> out;
    for (const std::string& line : trace) {
      nlohmann::json j = nlohmann::json::parse(line);
      if (j["ev"] == ev) out.push_back(j);
    }
    return out;
  }

  std::unique_ptr<eng::Engine> engine;
  eng::GameObject* host = nullptr;
  std::vector<std::string> trace;
};

}  // namespace test
