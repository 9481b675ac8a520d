// The tube fills a hole (spot grows at 0.3 per second, done at full size) and
// the polishing tool then polishes that tooth (progress at 0.3 per second,
// done only above 1). Both always serve their fixed problem ids 6 and 7.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/C_Particle.h"
#include "game/Game/Instrument/C_PolishingTool.h"
#include "game/Game/Instrument/C_Tube.h"
#include "game/Game/Problem/C_PolishingToolProblem.h"
#include "game/Game/Problem/C_TubeProblem.h"
#include "game/Game/Progress/C_ProgressBar.h"
#include "game/Game/Progress/C_ProgressIcon.h"
#include "game/Game/TreatmentFixture.h"
#include "game/Game/Zub/C_Zub.h"

namespace {

class GrowingProblemTest : public test::TreatmentFixture {
 protected:
  void SetUp() override {
    TreatmentFixture::SetUp();
    // Problem ids 0..5 are solved by nothing here: the tube serves id 6, the polishing tool id 7.
    std::vector<std::vector<nlohmann::json>> ids(6);
    ids.push_back({"C_TubeProblem"});
    ids.push_back({"C_PolishingToolProblem"});
    Start({{"C_Tube", "C_PolishingTool"}}, ids);
    tube = ToolAt<C_Tube>(0);
    polish = ToolAt<C_PolishingTool>(1);
    hole = ProblemAt<C_TubeProblem>(6);
    rough = ProblemAt<C_PolishingToolProblem>(7);
    ASSERT_TRUE(tube && polish && hole && rough && hole->mt_spot);
    JumpToTurn(6);
  }
  // Holds the tool's tip on `where` until `done` or `seconds` pass; the frames of contact.
  template <class F>
  int Rub(C_Instrument& tool, eng::Vec3 where, F done, float seconds = 6.0f) {
    Pick(tool);
    int frames = 0;
    while (!done() && frames < static_cast<int>(seconds / kDt)) {
      AimTip(tool, where);
      ++frames;
    }
    return frames;
  }

  // Gives the bar its icon and the room three sparks, and slides the bar in.
  void ShowBar() {
    eng::GameObject* icon = Make("Icon", &bar->gameObject());
    bar->c_icons = icon->AddComponent<C_ProgressIcon>();
    bar->c_icons->ms_icon = icon->AddComponent<eng::SpriteRenderer>();
    for (int i = 0; i < 3; ++i) {
      sparks.push_back(Make("Spark"));
      sparks.back()->SetActive(false);
    }
    C_Particle::_get->mg_clik = sparks;
    bar->f_Activ(true);
    Run(1.0f);
  }
  int Praise() const {
    int n = 0;
    for (const auto& e : Events("sound"))
      if (e["ch"] == "voice" && e["op"] == "play" && e["id"] >= 7 && e["id"] <= 10) ++n;
    return n;
  }
  bool SparkAtIcon() const {
    eng::Vec3 at = bar->c_icons->transform().position();
    for (eng::GameObject* s : sparks)
      if (s->activeSelf() && std::abs(s->transform().position().x - at.x) < 1e-4f &&
          std::abs(s->transform().position().y - at.y) < 1e-4f)
        return true;
    return false;
  }

  std::vector<eng::GameObject*> sparks;
  C_Tube* tube = nullptr;
  C_PolishingTool* polish = nullptr;
  C_TubeProblem* hole = nullptr;
  C_PolishingToolProblem* rough = nullptr;
};

TEST_F(GrowingProblemTest, ToolsServeTheirFixedProblemIds) {
  EXPECT_EQ(tube->m_idProblem, 6);
  EXPECT_EQ(polish->m_idProblem, 7);
}

TEST_F(GrowingProblemTest, TubeFillsInAbout333SecondsAndMovesTheBarAt015PerSecond) {
  float barBefore = bar->m_stepWork;
  float barWorked = barBefore;  // the fill on the last frame before the spot completes
  int frames = Rub(*tube, hole->transform().position(), [&] {
    if (!hole->m_done) barWorked = bar->m_stepWork;
    return hole->m_done;
  });
  EXPECT_GE(frames, 199);  // 1 / 0.3 s = 200 frames
  EXPECT_LE(frames, 202);
  EXPECT_FLOAT_EQ(hole->mt_spot->localScale().x, 1.0f);
  EXPECT_NEAR(barWorked - barBefore, 0.15f * (frames - 1) * kDt, 0.01f);
  EXPECT_FLOAT_EQ(bar->m_stepWork, 1.0f) << "the completed spot fills the rest of the turn";
  EXPECT_FALSE(hole->c_zub == nullptr);
  Up();
  Run(0.5f);
  EXPECT_TRUE(tube->m_done);
}

TEST_F(GrowingProblemTest, TubeAndPolishingEachFillTheBarWithTheSparkAndPraise) {
  ShowBar();
  struct Turn {
    C_Instrument* tool;
    C_Problem* problem;
  };
  for (Turn turn : {Turn{tube, hole}, Turn{polish, rough}}) {
    SCOPED_TRACE(turn.tool->f_ClassName());
    for (eng::GameObject* s : sparks) s->SetActive(false);
    ClearEvents();
    Rub(*turn.tool, turn.problem->transform().position(), [&] { return turn.problem->m_done; });
    Up();
    Run(0.6f);
    auto fills = Events("progress");
    ASSERT_FALSE(fills.empty());
    EXPECT_FLOAT_EQ(fills.back()["fill"].get<float>(), 1.0f);
    EXPECT_EQ(Praise(), 1);
    EXPECT_TRUE(SparkAtIcon()) << "the full bar's spark at the icon";
  }
}

TEST_F(GrowingProblemTest, SpotCompletesAtExactlyFullSizeButPolishingOnlyAboveOne) {
  Rub(
      *tube, hole->transform().position(), [] { return false; }, 0.1f);
  hole->mt_spot->setLocalScale({1, 1, 1});
  Step(0.0f);  // s = 1 + 0
  EXPECT_TRUE(hole->m_done);
  Up();
  Run(0.5f);
  ASSERT_TRUE(tube->m_done);
  JumpToTurn(7);
  Rub(
      *polish, rough->transform().position(), [] { return false; }, 0.1f);
  rough->m_step = 1.0f;
  Step(0.0f);  // m_step = 1 + 0 is not above 1
  EXPECT_FALSE(rough->m_done);
  Step(kDt);
  EXPECT_TRUE(rough->m_done);
  EXPECT_FALSE(rough->gameObject().activeSelf());
}

TEST_F(GrowingProblemTest, PolishingWorksTheTubesToothBackToWhite) {
  Rub(*tube, hole->transform().position(), [&] { return hole->m_done; });
  Up();
  Run(0.5f);
  JumpToTurn(7);
  ASSERT_EQ(rough->c_zub, hole->c_zub) << "the polishing problem borrows the tube's tooth";
  C_Zub* zub = rough->c_zub;
  ASSERT_NE(zub, nullptr);
  EXPECT_LT(zub->ms_sr->color.b, 0.5f) << "tinted at placement";
  float spin = polish->mt_sander->localEulerAngles().z;
  int frames = Rub(*polish, rough->transform().position(), [&] { return rough->m_done; });
  EXPECT_GE(frames, 200);  // done only above 1: 1 / 0.3 s and one frame more
  EXPECT_LE(frames, 203);
  EXPECT_FLOAT_EQ(zub->ms_sr->color.g, 1.0f);
  EXPECT_FLOAT_EQ(zub->ms_sr->color.b, 1.0f);
  EXPECT_NEAR(rough->ms_sr->color.a, 0.0f, 1e-4f);
  // The head spun 1000 degrees per second of drag (frames + the grab's first drag frame).
  float spun = polish->mt_sander->localEulerAngles().z - spin;
  EXPECT_NEAR(std::fmod(spun, 360.0f), std::fmod(1000.0f * kDt * static_cast<float>(frames), 360.0f), 1.0f);
}

}  // namespace
