#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineFixture.h"
#include "engine/core/Curve.h"
#include "engine/core/Tween.h"

namespace {

using eng::Curve;
using eng::Keyframe;

TEST(CurveTest, PassesThroughItsKeysAndHoldsOutside) {
  Curve c({{0, 0}, {0.7f, 1.1f}, {1, 1}});
  EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(c.Evaluate(0.7f), 1.1f);
  EXPECT_FLOAT_EQ(c.Evaluate(1), 1);
  EXPECT_FLOAT_EQ(c.Evaluate(-3), 0);
  EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 1);
  // The pop-in peak is the maximum: no overshoot past 1.1, none below the end value after it.
  for (float t = 0; t <= 1; t += 0.01f) {
    EXPECT_LE(c.Evaluate(t), 1.1f + 1e-6f);
    if (t > 0.7f) {
      EXPECT_GE(c.Evaluate(t), 1 - 1e-6f);
    }
  }
  EXPECT_EQ(Curve().Evaluate(0.5f), 0);
}

TEST(CurveTest, IsSmoothAndMonotoneBetweenMonotoneKeys) {
  Curve c({{0, 0}, {0.2f, 0.9f}, {0.5f, 1}, {1, 3}});
  float prev = c.Evaluate(0), prevSlope = 0;
  for (int i = 1; i <= 1000; ++i) {
    float t = i / 1000.0f, v = c.Evaluate(t);
    EXPECT_GE(v, prev - 1e-6f) << "at t=" << t;
    float slope = (v - prev) * 1000;
    if (i > 1) {
      EXPECT_NEAR(slope, prevSlope, 0.2f) << "kink at t=" << t;  // no jumps in slope
    }
    prev = v;
    prevSlope = slope;
  }
}

TEST(CurveTest, AddKeyKeepsTimeOrder) {
  Curve c;
  c.AddKey(1, 5);
  c.AddKey(0, 1);
  c.AddKey(0.5f, 3);
  ASSERT_EQ(c.keys().size(), 3u);
  EXPECT_EQ(c.keys()[1].value, 3);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 3);
}

// The even key spacing that the game's array curve builder uses: each time is
// the previous plus 1/(n-1), summed in single precision.
std::vector<float> EvenKeyTimes(int n) {
  std::vector<float> t;
  float step = n > 1 ? 1.0f / float(n - 1) : 0, at = 0;
  for (int i = 0; i < n; ++i, at += step) t.push_back(at);
  return t;
}

TEST(CurveTest, EvenKeysSummedInSinglePrecisionLandNearOne) {
  auto t = EvenKeyTimes(4);
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0], 0.0f);
  EXPECT_FLOAT_EQ(t[1], 1.0f / 3);
  EXPECT_FLOAT_EQ(t[2], 2.0f / 3);
  EXPECT_NEAR(t[3], 1.0f, 1e-6f);
  std::vector<Keyframe> keys;
  float vals[] = {2, 4, 1, 7};
  for (int i = 0; i < 4; ++i) keys.push_back({t[size_t(i)], vals[i]});
  Curve c(keys);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(c.Evaluate(t[size_t(i)]), vals[i]);
  EXPECT_FLOAT_EQ(c.Evaluate(1.0f), 7);  // whether the last key sits a hair under 1 or not
}

class TweenTest : public test::EngineFixture {};

TEST_F(TweenTest, LastsOneOverKAndEndsOnTheFrameAfterPReachesOne) {
  auto* host = Make("host");
  Curve curve({{0, 10}, {1, 20}});
  std::vector<float> applied;
  int endFrame = -1;
  float valueAtEnd = 0;
  Step(0.25f);  // frame 1
  host->StartRoutine("tween", eng::TweenCurve(
                                  2, curve, [&](float v) { applied.push_back(v); },
                                  [&] {
                                    endFrame = int(eng::Time::frameCount());
                                    valueAtEnd = applied.back();
                                  }));
  // p: 0.5 (frame 1), 1.0 (frame 2) applied; frame 3 finds p >= 1 and runs the end action.
  Steps(4, 0.25f);
  ASSERT_EQ(applied.size(), 2u);
  EXPECT_FLOAT_EQ(applied[0], curve.Evaluate(0.5f));
  EXPECT_FLOAT_EQ(applied[1], 20);  // the curve's end value
  EXPECT_EQ(endFrame, 3);           // 0.5 s = 1/k after the start frame
  EXPECT_FLOAT_EQ(valueAtEnd, 20);
}

TEST_F(TweenTest, OvershootingPhaseAppliesTheHeldEndValue) {
  auto* host = Make("host");
  std::vector<float> ps;
  bool ended = false;
  host->StartRoutine("t", eng::Tween(
                              4, [&](float p) { ps.push_back(p); }, [&] { ended = true; }));
  Steps(1, 0.2f);  // p was 0 at start: frame 0 has no frame time yet
  Steps(3, 0.2f);
  // Started in frame 0 (delta 0): p = 0, 0.8, 1.6 -> end on the next frame.
  ASSERT_EQ(ps.size(), 3u);
  EXPECT_FLOAT_EQ(ps[1], 0.8f);
  EXPECT_FLOAT_EQ(ps[2], 1.6f);
  EXPECT_TRUE(ended);
}

TEST_F(TweenTest, StoppedTweenRunsNoEndAction) {
  auto* host = Make("host");
  bool ended = false;
  host->StartRoutine("t", eng::Tween(
                              1, [](float) {}, [&] { ended = true; }));
  Steps(10, 0.05f);
  host->StopRoutine("t");
  Steps(30, 0.05f);
  EXPECT_FALSE(ended);
}

TEST_F(TweenTest, StepsByTheFrameTimeOfTheRunnerThatResumesIt) {
  auto* host = Make("host");
  Step(2.0f);  // the engine's frames are 2 s long; the runner's are 0.25 s
  std::vector<float> ps;
  bool ended = false;
  eng::RoutineRunner runner;
  runner.BeginFrame(1, 0.25f);
  auto record = [&](float p) { ps.push_back(p); };
  runner.Start(host, "t", eng::Tween(1, record, [&] { ended = true; }));
  for (int64_t f = 2; f <= 4; ++f) {
    runner.BeginFrame(f, 0.25f);
    runner.Tick();
  }
  EXPECT_EQ(ps, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_FALSE(ended);
  runner.BeginFrame(5, 0.25f);
  runner.Tick();
  EXPECT_TRUE(ended);
}

}  // namespace
