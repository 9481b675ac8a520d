/*
 * Checks eng::TouchTracker by itself, with no SDL and no engine loop. Pointer events are pushed,
 * NextFrame() turns them into that frame's touch list, and Describe() writes the list as a string
 * to compare. The table runs a fresh tracker through several frames per case, so state carries
 * over between the frames of a case but not between cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TouchTracker.h"

namespace {

using eng::PointerEvent;
using eng::TouchPhase;

struct Push {
  PointerEvent type;
  // The raw pointer id, which differs from the small id in the expected strings: finger 7 is
  // reported as touch 0.
  long long finger;
  float x;
};

// Events pushed before each frame, and the frames' lists written as
// "<id>:<phase>@<x>" joined by spaces.
struct Case {
  const char* name;
  std::vector<std::vector<Push>> frames;
  // Needs one string per entry of `frames`, since the test indexes it by frame number; "" stands
  // for a frame with no touches.
  std::vector<std::string> expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string Describe(const std::vector<eng::Touch>& list) {
  std::string s;
  for (auto& t : list) {
    if (!s.empty()) s += ' ';
    s += std::to_string(t.fingerId) + ":" + eng::ToString(t.phase) + "@" + std::to_string(int(t.position.x));
  }
  return s;
}

const PointerEvent D = PointerEvent::Down, M = PointerEvent::Move, U = PointerEvent::Up, C = PointerEvent::Cancel;

class TouchTrackerTable : public ::testing::TestWithParam<Case> {};

TEST_P(TouchTrackerTable, FramesReportOnePhasePerFinger) {
  const Case& c = GetParam();
  eng::TouchTracker tracker;
  for (size_t f = 0; f < c.frames.size(); ++f) {
    // The whole frame's events go in before NextFrame() is called, which is how several moves can
    // merge into one.
    for (const Push& p : c.frames[f]) tracker.Push(p.type, p.finger, {p.x, 0});
    EXPECT_EQ(Describe(tracker.NextFrame()), c.expected[f]) << c.name << ", frame " << f;
  }
}

// A finger gets one phase a frame, so a press and release pushed together spread over two: the tap
// reports began at 10, then ended at 14, and its move to 12 is not seen. Moves to 20 and 30 in one
// frame give a single moved at 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchTrackerTable,
    ::testing::Values(
        Case{"press, hold, drag, lift",
             {{{D, 7, 10}}, {}, {{M, 7, 20}, {M, 7, 30}}, {{U, 7, 35}}, {}},
             {"0:began@10", "0:stationary@10", "0:moved@30", "0:ended@35", ""}},
        Case{"a tap shorter than a frame is not lost",
             {{{D, 7, 10}, {M, 7, 12}, {U, 7, 14}}, {}, {}},
             {"0:began@10", "0:ended@14", ""}},
        Case{"a move to the same spot is no move", {{{D, 1, 5}}, {{M, 1, 5}}}, {"0:began@5", "0:stationary@5"}},
        Case{"a cancel ends the touch where the finger was last seen, not where the cancel says",
             {{{D, 1, 5}}, {{C, 1, 6}}, {}},
             {"0:began@5", "0:cancelled@5", ""}},
        Case{"moves before a cancel in the same frame still count",
             {{{D, 1, 5}}, {{M, 1, 8}, {C, 1, 40}}, {{M, 1, 9}}},
             {"0:began@5", "0:cancelled@8", ""}},
        Case{"moves and releases of a pointer that is not down are ignored",
             {{{M, 3, 5}, {U, 3, 5}}, {{D, 3, 9}}},
             {"", "0:began@9"}},
        Case{"second press of a finger already down is a move", {{{D, 1, 5}}, {{D, 1, 8}}}, {"0:began@5", "0:moved@8"}},
        Case{"two fingers get ids in the order they land; a freed id is reused",
             {{{D, 100, 1}}, {{D, 200, 2}}, {{U, 100, 1}}, {{D, 300, 3}}},
             {"0:began@1", "0:stationary@1 1:began@2", "0:ended@1 1:stationary@2", "1:stationary@2 0:began@3"}},
        Case{"a finger pressed again before its release was reported becomes a new touch",
             {{{D, 1, 5}}, {{U, 1, 6}, {D, 1, 7}}, {}},
             {"0:began@5", "0:ended@6 1:began@7", "1:stationary@7"}}),
    [](const auto& param) { return "case" + std::to_string(param.index); });

TEST(TouchTracker, CancelAllEndsEveryHeldFingerOnce) {
  eng::TouchTracker tracker;
  tracker.Push(D, 1, {1, 0});
  tracker.Push(D, 2, {2, 0});
  tracker.NextFrame();
  tracker.Push(U, 2, {2, 0});
  tracker.CancelAll();
  // Finger 2 was released before CancelAll(), so it keeps its normal end; only finger 1, still
  // held, is cancelled.
  EXPECT_EQ(Describe(tracker.NextFrame()), "0:cancelled@1 1:ended@2");
  EXPECT_FALSE(tracker.IsDown(1));
  EXPECT_EQ(Describe(tracker.NextFrame()), "");
}

}  // namespace
