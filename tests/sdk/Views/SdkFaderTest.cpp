/*
 * Checks the timing, visibility and callbacks of the full-screen fader that comes with the views
 * root. A test starts a fade, steps frames by hand until the callback flips a local flag, then
 * compares the frame count, the alpha, the active state and the states written to the event trace.
 * The fader moves by frame time, so an expected count holds only for the frame length the test
 * steps with.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "sdk/TambroEntry.h"
#include "sdk/Views/SdkFader.h"
#include "sdk/Views/ViewsFixture.h"

namespace test {
namespace {

class SdkFaderTest : public ViewsFixture {
 protected:
  void SetUp() override {
    ViewsFixture::SetUp();
    fader = BuildViews()->mc_fader;
    // Drops what building the views may have traced, so States() holds only the test's own fades.
    trace.clear();
  }
  bool Active() const { return fader->gameObject().activeSelf(); }
  float Alpha() const { return fader->mh_sprite->color.a; }
  // Frames stepped until `done`; -1 after 10 s.
  int FramesUntil(const bool& done) {
    // `done` is a reference, so a callback run inside Step is seen here. The frame that sets it is
    // counted too.
    for (int i = 1; i <= 600; ++i) {
      Step();
      if (done) return i;
    }
    return -1;
  }
  std::vector<std::string> States() const {
    std::vector<std::string> out;
    for (const auto& e : Events("fader")) out.push_back(e["state"]);
    return out;
  }
  SdkFader* fader = nullptr;
};

// 1 / 1.233 s of moving frames (ceil(60 / 1.233) = 49), then the frame that clamps and reports the end.
constexpr int kHalfFrames = 50;

TEST_F(SdkFaderTest, IsTheGamesFaderAndStartsClearAndHidden) {
  EXPECT_EQ(Fader::_this(), fader);
  EXPECT_FALSE(Active());
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_FALSE(fader->m_isFaderBlack());
}

TEST_F(SdkFaderTest, FadeToBlackTakesItsTimeThenHoldsBlackAndSwallowsTaps) {
  bool black = false;
  fader->StartingTo50([&black] { black = true; });
  EXPECT_TRUE(Active());
  EXPECT_FLOAT_EQ(Alpha(), 0);
  // One frame moves the fade by 1.233 / 60, about 0.02, which is why 0.05 is a fair upper bound.
  // This frame is the 1 added to the count below.
  Step();
  EXPECT_GT(Alpha(), 0);
  EXPECT_LT(Alpha(), 0.05f);
  EXPECT_EQ(1 + FramesUntil(black), kHalfFrames);
  EXPECT_TRUE(fader->m_isFaderBlack());
  EXPECT_FLOAT_EQ(fader->m_step(), 1);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  Steps(120);
  EXPECT_TRUE(Active()) << "held black until a fade back";
  eng::Vec3 centre = TambroViews::_this()->transform().position();
  EXPECT_EQ(eng::Physics2D::OverlapPoint({centre.x + 0.5f, centre.y - 0.5f}), fader->mh_boxCollider);
  EXPECT_EQ(States(), (std::vector<std::string>{"to_black", "black"}));
}

TEST_F(SdkFaderTest, FadeFromBlackJumpsToBlackAndEndsClearAndHidden) {
  bool clear = false;
  fader->StartingFrom50([&clear] { clear = true; });
  EXPECT_FLOAT_EQ(Alpha(), 1) << "black at once, from any state";
  EXPECT_EQ(FramesUntil(clear), kHalfFrames);
  EXPECT_FALSE(Active());
  EXPECT_FALSE(fader->m_isFaderBlack());
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_EQ(States(), (std::vector<std::string>{"to_clear", "clear"}));
}

TEST_F(SdkFaderTest, FullFadeCallsFirstWhenBlackAndSecondWhenClear) {
  // The starting values are ones the checks reject, so a callback that did not run cannot pass.
  // The second also records whether the fader was already hidden when it was called.
  float alphaAtFirst = -1;
  bool second = false;
  bool activeAtSecond = true;
  fader->StartingTo100([&] { alphaAtFirst = Alpha(); },
                       [&] {
                         second = true;
                         activeAtSecond = Active();
                       });
  int frames = FramesUntil(second);
  EXPECT_FLOAT_EQ(alphaAtFirst, 1);
  EXPECT_EQ(frames, 2 * kHalfFrames) << "the fade back starts in the frame that reached black";
  EXPECT_FALSE(activeAtSecond);
  EXPECT_EQ(States(), (std::vector<std::string>{"to_black", "black", "to_clear", "clear"}));
}

TEST_F(SdkFaderTest, BlackToTransparentOnAClearScreenAnswersInTheSameCall) {
  bool done = false;
  // With nothing to clear, the callback runs before the call returns and no state is traced. From
  // black, further down, the same call takes a full half fade.
  fader->BlackToTransparent([&done] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_FALSE(Active());
  EXPECT_TRUE(States().empty());

  bool black = false, clear = false;
  fader->StartingTo50([&black] { black = true; });
  FramesUntil(black);
  fader->BlackToTransparent([&clear] { clear = true; });
  EXPECT_FALSE(clear);
  EXPECT_EQ(FramesUntil(clear), kHalfFrames);
}

TEST_F(SdkFaderTest, TheFadeFollowsFrameTimeNotFrames) {
  bool black = false;
  fader->StartingTo50([&black] { black = true; });
  for (int i = 0; i < 200 && !black; ++i) engine->Step(1.0f / 30.0f);
  EXPECT_TRUE(black);
  EXPECT_FALSE(fader->fading());
  bool clear = false;
  fader->StartingFrom50([&clear] { clear = true; });
  // 30 / 1.233 is 24.3, so 25 frames move. A fader that counted frames would need 50 here as well.
  int frames = 0;
  while (!clear && frames < 200) engine->Step(1.0f / 30.0f), ++frames;
  EXPECT_EQ(frames, 26) << "25 moving frames of 1/30 s, then the end";
}

TEST_F(SdkFaderTest, AFadeStartedDuringAFadeIsReportedAndDropsTheEarlierCallback) {
  bool first = false, second = false;
  fader->StartingTo50([&first] { first = true; });
  Steps(10);
  // Ten frames in, the first fade is still far from its 50th frame.
  fader->StartingFrom50([&second] { second = true; });
  EXPECT_EQ(errors.Count("SdkFader: a fade started while another ran"), 1);
  FramesUntil(second);
  // Two more seconds, longer than a whole fade, give the dropped callback time to show up if it
  // were still held.
  Steps(120);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
}

TEST_F(SdkFaderTest, FadesChainedFromCallbacksAreNotReported) {
  bool back = false;
  // The inner fade starts while the outer one is calling back, so the outer one must count as
  // finished before its callback runs, or an overlap would be logged.
  fader->StartingTo50([this, &back] { fader->StartingFrom50([&back] { back = true; }); });
  FramesUntil(back);
  EXPECT_TRUE(back);
  EXPECT_TRUE(errors.empty()) << errors.text();
}

}  // namespace
}  // namespace test
