// The client's routines live on its host: stopping them cancels what is in
// flight, and nothing of the access token reaches the log or the trace.

#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "sdk/Net/NetFixture.h"

namespace test {
namespace {

class NetHostTest : public NetFixture {};

TEST_F(NetHostTest, StoppingTheHostsRoutinesCancelsEveryRequestAndDownload) {
  // The delayed answers keep the requests in flight during the few frames before the routines are
  // stopped.
  for (const char* path : {"/api/gs", "/api/ETClick", "/api/session", "/content/pic/8x8/slow.png"})
    backend().SetFault(path, {{"fault", "delay"}, {"seconds", 2}});
  int called = 0;
  net().OrvexScenarioGet([&called](std::string, std::any) { ++called; }, EAdUnitType::_BANNER, false);
  net().SendSessionTime(5);
  net().SendEventClick(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, 1, 1, "");
  NetRequest::_thisLoadSprite()->LoadTexture(backend().url() + "/content/pic/8x8/slow.png",
                                             [&called](std::shared_ptr<eng::Texture>) { ++called; });
  Steps(3);
  EXPECT_EQ(inFlight(), 3u);  // the report waits behind the session
  host->StopAllRoutines();
  // Checked without a step in between: stopping the routines has to cancel the requests at once,
  // not in the next frame.
  EXPECT_EQ(inFlight(), 0u);
  Steps(64 * 12);  // past every answer and retry wait
  EXPECT_EQ(called, 0);
  EXPECT_EQ(inFlight(), 0u);
  // The queue is not stuck: the next report starts its sender again.
  backend().ClearFaults();
  net().SendEventClick(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, 1, 2, "");
  // The first click was still waiting in the queue when the routines stopped and was not lost: it
  // goes out along with the new one, hence at least two requests.
  ASSERT_TRUE(StepUntil([] { return RequestsTo("/api/ETClick").size() >= 2 && inFlight() == 0; }));
  EXPECT_EQ(net().queueSize(), 0u);
}

TEST_F(NetHostTest, AClientWhoseHostIsGoneSaysSoAndGoesOn) {
  backend().SetFault("/api/gs", {{"fault", "delay"}, {"seconds", 2}});
  int called = 0;
  net().OrvexScenarioGet([&called](std::string, std::any) { ++called; }, EAdUnitType::_BANNER, false);
  eng::GameObject::Destroy(host);
  Step();
  EXPECT_EQ(inFlight(), 0u);
  // The capture starts after the host is gone, so the one error counted comes from the call below
  // and not from the destruction.
  LogCapture errors(eng::LogLevel::Error);
  // The client object outlives its host and can still be called; without a host to run its
  // routines it logs the error and goes on.
  net().SendSessionTime(5);
  EXPECT_EQ(errors.Count("has no host"), 1);
  Steps(10);
  EXPECT_EQ(called, 0);
}

TEST_F(NetHostTest, TheTokenNeverReachesTheLogOrTheTrace) {
  LogCapture log(eng::LogLevel::Debug, LogCapture::AndAbove);
  // Each operation is made to fail in its own way, because failures are what the client writes
  // about: init gets a 500 and then a broken answer from the mirror, the click a 400, and the
  // report a reset connection.
  backend().SetFault("/api/init", {{"fault", "status"}, {"status", 500}});
  backend().SetFault("/stat/init/0/dev-account", {{"fault", "truncated_gzip"}});
  backend().SetFault("/api/ETClick", {{"fault", "status"}, {"status", 400}});
  backend().SetFault("/report", {{"fault", "reset"}});
  net().OrvexInit(nullptr, EAdUnitType::_BANNER, "0", false);
  net().SendEventClick(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, 1, 1, "");
  net().CrashError("Test", "Token", "1", "a report");
  ASSERT_TRUE(StepUntil([] { return RequestsTo("/report").size() >= 1 && inFlight() == 0; }));
  // Without these two checks the loops below would pass on empty lists and prove nothing.
  ASSERT_FALSE(trace.empty());
  ASSERT_FALSE(log.empty());
  for (const std::string& line : trace) EXPECT_EQ(line.find(DevBackend::kToken), std::string::npos) << line;
  for (const std::string& line : log.lines()) EXPECT_EQ(line.find(DevBackend::kToken), std::string::npos) << line;
}

}  // namespace
}  // namespace test
