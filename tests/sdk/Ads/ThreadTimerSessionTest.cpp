// The session timer's reports, sent through the backend client to the development backend.

#include <string>
#include <vector>

#include "sdk/Net/NetFixture.h"
#include "sdk/Ads/ThreadTimer.h"

namespace {

class ThreadTimerSessionTest : public test::NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    ThreadTimer::Create();
  }
  // The session times the backend was sent, in order.
  static std::vector<std::string> SessionTimesSent() {
    std::vector<std::string> out;
    for (const auto& r : RequestsTo("/api/session")) out.push_back(Field(r, "TimerSec"));
    return out;
  }
  // `seconds` whole active seconds, and every report they caused answered.
  void Count(int seconds) {
    Steps(seconds * 64 + 1);
    ASSERT_TRUE(Settle());
  }
};

TEST_F(ThreadTimerSessionTest, APeriodOf13Sends13And26And39ActiveSeconds) {
  ThreadTimer::Init(host);
  Count(12);
  EXPECT_TRUE(SessionTimesSent().empty());
  Count(40 - 12);
  EXPECT_EQ(SessionTimesSent(), (std::vector<std::string>{"13", "26", "39"}));
}

TEST_F(ThreadTimerSessionTest, ThePeriodGivenLaterCountsFromWhatWasReported) {
  ThreadTimer::Init(host);
  Count(14);
  ThreadTimer::_this()->SetSessionPeriod(10);
  ThreadTimer::OnAppPause(true);
  Steps(60 * 64);  // a paused minute
  ThreadTimer::OnAppPause(false);
  Count(20);
  EXPECT_EQ(SessionTimesSent(), (std::vector<std::string>{"13", "23", "33"}));
}

}  // namespace
