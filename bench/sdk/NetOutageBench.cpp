// One hour of game time with the backend down, then back: what the backend
// client costs a device and the backend.
//
// Headless, the fixed step of 1/60 s; the development backend resets every
// connection during the outage. Load: 10 ad events a second, 2 analytics
// records a second into the events channel, a session report every 13 s (the
// first-run session period). Each frame waits for the requests in flight to
// end, so the backend's answers take no game time.
// Printed: requests per minute by kind in the first minute and at the end of
// the outage, resident memory at minute 5 and its largest rise after it, the
// largest queue, and, with the backend back, the frames until every queued
// report is delivered.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/automation/EventTrace.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "sdk/Net/NetRequest.h"
#include "support/DevBackend.h"

// Beside this file.
#include "BenchClient.h"
#include "Resident.h"

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kFramesPerMinute = 3600;
constexpr int kOutageMinutes = 60;

using bench::ResidentKiB;

// Requests started, by the kind of endpoint, from the HTTP client's trace.
struct Counts {
  std::map<std::string, int> byKind;
  void Add(const std::string& endpoint) {
    std::string kind = endpoint.find("/events") != std::string::npos    ? "events"
                       : endpoint.find("/session") != std::string::npos ? "session"
                                                                        : "reports";
    ++byKind[kind];
  }
  std::string Text() const {
    std::string t;
    int all = 0;
    for (const auto& [kind, n] : byKind) {
      t += kind + " " + std::to_string(n) + ", ";
      all += n;
    }
    return t + "all " + std::to_string(all);
  }
};

class Run {
 public:
  Run() : backend_(test::DevBackend::Shared()) {
    host_ = eng::GameObject::Create("NetHost");
    bench::CreateBenchClient(host_, backend_.url());
    eng::EventTrace::SetMirror([this](const std::string& line) {
      nlohmann::json j = nlohmann::json::parse(line);
      if (j["ev"] == "http" && j["op"] == "start") minute_.Add(j["endpoint"]);
    });
  }
  ~Run() { eng::EventTrace::SetMirror(nullptr); }

  void Outage() {
    backend_.ClearFaults();
    backend_.ClearRequests();
    backend_.SetFault("*", {{"fault", "reset"}});
    NetRequest::_this()->SetEventsUID(nullptr, "bench");
    long rss5 = 0, rssMax = 0;
    size_t queueMax = 0;
    for (int minute = 1; minute <= kOutageMinutes; ++minute) {
      minute_ = {};
      for (int f = 0; f < kFramesPerMinute; ++f) {
        Frame(true);
        queueMax = std::max(queueMax, NetRequest::mc_this->queueSize());
      }
      if (minute == 1 || minute == 5 || minute == 30 || minute == kOutageMinutes)
        std::printf("outage minute %2d: requests %s; queue %zu, events held %zu\n", minute, minute_.Text().c_str(),
                    NetRequest::mc_this->queueSize(), NetRequest::mc_this->events().held());
      if (minute == 5) rss5 = ResidentKiB();
      if (minute > 5) rssMax = std::max(rssMax, ResidentKiB());
    }
    std::printf("resident memory: %ld KiB at minute 5, at most %+ld KiB after it; largest queue %zu\n", rss5,
                rssMax - rss5, queueMax);
  }

  void Recovery() {
    backend_.ClearFaults();
    minute_ = {};
    int frames = 0;
    while (NetRequest::mc_this->queueSize() > 0 && frames < 100 * kFramesPerMinute) {
      Frame(false);
      ++frames;
    }
    std::printf("backend back: %d frames (%.1f s of game time) until every queued report was delivered; requests %s\n",
                frames, frames * kDt, minute_.Text().c_str());
  }

 private:
  // One frame of play: the load, then the frame, once the network has answered.
  void Frame(bool load) {
    INetRequest& net = *NetRequest::_this();
    if (load && frame_ % 6 == 0) net.SendEventShowing(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, 2, 1, "");
    if (load && frame_ % 30 == 0) net.AddEvents("bench", "tick", "", float(frame_));
    if (load && frame_ % (13 * 60) == 0) net.SendSessionTime(13);
    for (int i = 0; i < 200 && eng::HttpClient::Shared().inFlight(); ++i) {
      eng::HttpClient::Shared().AwaitActivity(10);
      eng::HttpClient::Shared().Poll();
    }
    engine_.Step(kDt);
    ++frame_;
  }

  test::DevBackend& backend_;
  eng::Engine engine_;
  eng::GameObject* host_ = nullptr;
  Counts minute_;
  int64_t frame_ = 0;
};

}  // namespace

int main() {
  Run run;
  run.Outage();
  run.Recovery();
  return 0;
}
