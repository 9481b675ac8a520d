// Scanner window and spray played through the touch path.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Character/C_CharacterControllerGame.h"
#include "game/Game/Builders/BuildData.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Instrument/C_ScanerWindow.h"
#include "game/Game/Instrument/C_Spray.h"
#include "game/Game/Problem/C_FrameScanerProblem.h"
#include "game/Game/Problem/C_ScanerProblem.h"
#include "game/Game/Problem/C_SprayProblem.h"
#include "game/Game/TreatmentFixture.h"

namespace {
// Plays a scan from the search to the closing of the frame for one fixed patient. Holding the
// scanner window on the hidden spot finds it, then the window shakes, returns and opens the frame,
// with input locked all the while. The spray then clears the two spots inside, and the frame
// closes once the spray is back. The waits in the tests follow this order, so a changed duration
// in one stage shifts the checks after it.
constexpr int kBull = 7;

class ScanTest : public test::TreatmentFixture {
 protected:
  void SetUp() override {
    TreatmentFixture::SetUp();
    characters->f_Init();
    // Chosen before Build, because the scan pictures and the spot's place depend on the patient.
    // The same number later serves as the index into mt_parent.
    characters->e_usedCharacter = static_cast<E_Character>(kBull);
    // The scalpel is not used here. It gives the sequence a third step, index 2, to move on to
    // after the spray.
    Build({{"C_ScanerWindow"}, {"C_Spray"}, {"C_Scalpel"}},
          {{"C_ScanerProblem"}, {"C_SprayProblem", "C_SprayProblem"}, {"C_ScalpelProblem"}});
    Start();
  }
  void Find() {
    auto* window = Tool<C_ScanerWindow>();
    Pick(*window);
    // Just over the one unbroken second that a find takes.
    HoldTip(*window, Where(Problem<C_ScanerProblem>()), 1.05f);
    Up();  // the finger lifts; the window had already let go of it
  }
};

TEST_F(ScanTest, ScanPictureAndSpotFollowThePatient) {
  auto* spot = Problem<C_ScanerProblem>();
  // The expected sprites and position come from the patient's own data, so editing that file does
  // not break the test. Only the depth of -2 is fixed.
  nlohmann::json scan = scene::Load("Game/Characters/Bull/Scan");
  EXPECT_EQ(spot->s_info.ms_srBody->sprite->name(), scan["body"].get<std::string>());
  EXPECT_EQ(spot->s_info.ms_srHead->sprite->name(), scan["head"].get<std::string>());
  EXPECT_EQ(spot->transform().parent(), spot->s_info.mt_parent[kBull]);
  eng::Vec3 p = spot->transform().localPosition();
  EXPECT_FLOAT_EQ(p.x, scan["spot"][0].get<float>());
  EXPECT_FLOAT_EQ(p.y, scan["spot"][1].get<float>());
  EXPECT_FLOAT_EQ(p.z, -2.0f);
  EXPECT_TRUE(spot->gameObject().activeSelf());
  auto* window = Tool<C_ScanerWindow>();
  EXPECT_EQ(spot->s_info.ms_srHead->mask, window->mc_mask) << "seen only through the window";
}

TEST_F(ScanTest, OnlyAnUnbrokenSecondOnTheSpotFindsIt) {
  auto* window = Tool<C_ScanerWindow>();
  auto* spot = Problem<C_ScanerProblem>();
  Pick(*window);
  HoldTip(*window, Where(spot), 0.9f);
  HoldTip(*window, eng::Vec2{1.5f, 0.8f}, 0.1f);
  // 1.8 s on the spot in all, but only 0.9 s since the tip came back. The next 0.15 s makes 1.05 s
  // without a break and finds it.
  HoldTip(*window, Where(spot), 0.9f);
  EXPECT_FALSE(spot->m_done) << "leaving the spot starts the second again";
  HoldTip(*window, Where(spot), 0.15f);
  EXPECT_TRUE(spot->m_done);
  EXPECT_TRUE(InputLocked()) << "locked from the find until the frame is open";
  EXPECT_EQ(ProgressSteps(), 1);
  EXPECT_EQ(Effects(22), 1);
  // The finger has not been lifted, so the up that balances the count comes from the find itself.
  EXPECT_EQ(Count("tool", "op", "down"), Count("tool", "op", "up"));
}

TEST_F(ScanTest, FindShakesReturnsAndOpensTheFrameThenTheSprayClosesIt) {
  auto* frame = C_FrameScanerProblem::_get;
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->gameObject().activeSelf());
  Find();
  Run(0.5f);
  EXPECT_NE(Tool<C_ScanerWindow>()->transform().localEulerAngles().z, 0.0f) << "shaking";
  Run(0.5f + 0.3f);  // shake ends, return
  EXPECT_TRUE(frame->gameObject().activeSelf());
  EXPECT_TRUE(InputLocked());
  // Lets the frame finish growing to full scale, and only then is input free again.
  Run(0.5f);
  EXPECT_FLOAT_EQ(frame->transform().localScale().x, 1.0f);
  EXPECT_FALSE(InputLocked());
  Run(2.1f);  // the spray's step comes in
  auto* spray = Tool<C_Spray>();
  ASSERT_TRUE(spray->gameObject().activeInHierarchy());
  Pick(*spray);
  EXPECT_TRUE(spray->mp_particle->emitting) << "spraying from the press, over a spot or not";
  // Both spots are cleared within one press, so the spray is finished only after the release
  // further down.
  for (int i = 0; i < 2; ++i) {
    auto* spot = Problem<C_SprayProblem>(i);
    ASSERT_TRUE(spot->gameObject().activeInHierarchy());
    HoldTip(*spray, Where(spot), 2.6f);
    EXPECT_FALSE(spot->m_done) << "about 2.67 s of contact";
    // 2.6 s is just short of the needed 2.67 s, and this brings the contact to 2.7 s.
    HoldTip(*spray, Where(spot), 0.1f);
    EXPECT_TRUE(spot->m_done) << i;
    EXPECT_FALSE(spot->gameObject().activeSelf());
  }
  Up();
  EXPECT_FALSE(spray->mp_particle->emitting);
  EXPECT_TRUE(frame->gameObject().activeSelf()) << "open until the spray is back";
  Run(0.3f);
  EXPECT_TRUE(spray->m_done);
  // By now 0.9 s have passed since the release: the glide back first, then the 0.5 s before the
  // frame closes.
  Run(0.6f);
  EXPECT_FALSE(frame->gameObject().activeSelf()) << "closed after 0.5 s";
  Run(2.1f);
  EXPECT_EQ(toolController->m_step, 2) << "the sequence moved on";
}

}  // namespace
