/*
 * Checks how the tooth controller lays teeth out for a chosen patient, hands them out from a pool,
 * and how a single tooth shows its hint, tints and replacement. The tests run on the scene that
 * GameFixture builds, so each one opens the waiting room or a treatment before it touches a tooth.
 * Expected values are read back from the layout entries the fixture filled in, or follow from its
 * formulas.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game/Zub/C_HelpZub.h"
#include "game/Game/Zub/C_Zub.h"
#include "game/Game/Zub/C_ZubController.h"
#include "game/GameFixture.h"
#include "game/Mananger/C_GameMananger.h"
#include "game/Other/C_Fader.h"

namespace {

class TeethTest : public test::GameFixture {
 protected:
  // A set merges duplicates, so its size equals the number of problems only when no two of them
  // share a tooth.
  std::set<C_Zub*> TeethOfProblems() const {
    std::set<C_Zub*> out;
    for (auto& step : problems[Scenario()])
      for (test::TestProblem* p : step) out.insert(p->c_zub);
    return out;
  }
};

TEST_F(TeethTest, LayoutPlacesEveryToothForThePatient) {
  OpenWaitingRoom();
  teeth->f_SetCharacter(E_Character::Penguin);
  // Entries follow the order of E_Character, as the fixture fills them in that order. Entry 3 gets
  // m_zubForma 3 % 3 = 0, the value expected of m_idZubForma below.
  const S_ZubInfo& info = teeth->s_zubInfo[3];
  EXPECT_EQ(teeth->mt_trans->parent(), info.mt_parent);
  EXPECT_EQ(teeth->mt_trans->localPosition(), (eng::Vec3{0, 0, -1}));
  for (int i = 0; i < kTeeth; ++i) {
    C_Zub* z = teeth->c_zub[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(z->mt_trans->parent(), teeth->mt_trans);
    EXPECT_EQ(z->mt_trans->localPosition(), info.m_posZub[i]);
    EXPECT_NEAR(z->mt_trans->eulerAngles().z, info.m_rotateZub[i], 1e-3f) << "rotation in world space";
    EXPECT_EQ(z->ms_sr->sprite, info.ms_zub[i]);
    EXPECT_EQ(z->ms_sr->flipX, info.s_flip[i].m_flipX);
    EXPECT_EQ(z->c_help->ms_sr->sprite, info.ms_helpZub[i]);
    EXPECT_EQ(z->c_help->ms_sr->flipY, info.s_flip[i].m_flipYHelp);
    EXPECT_EQ(z->m_idZub, i);
    EXPECT_EQ(z->m_idZubForma, 0);
    EXPECT_FALSE(z->c_help->gameObject().activeSelf());
  }
}

TEST_F(TeethTest, RandomTeethAreNeverHandedOutTwiceFixedOnesLeaveThePoolAlone) {
  OpenWaitingRoom();
  teeth->f_Init();
  // Asking for a tooth by index leaves it in the pool, so tooth 2 can still be drawn at random
  // afterwards and all the draws below succeed.
  C_Zub* fixed = teeth->f_GetBreketZub(2);
  EXPECT_EQ(fixed, teeth->c_zub[2]);
  EXPECT_EQ(teeth->l_zubList.size(), size_t(kTeeth));
  std::set<C_Zub*> given;
  for (int i = 0; i < kTeeth; ++i) given.insert(teeth->f_GetZub());
  EXPECT_EQ(given.size(), size_t(kTeeth));
  EXPECT_EQ(teeth->f_GetZub(), nullptr) << "an empty pool answers none";
  EXPECT_EQ(teeth->f_GetBreketZub(kTeeth), nullptr);
  teeth->f_Init();
  EXPECT_EQ(teeth->l_zubList.size(), size_t(kTeeth));
}

TEST_F(TeethTest, ProblemsOfATreatmentSitOnDifferentTeethAndTheNextTreatmentStartsWithAFullPool) {
  // One scenario: the first step has two tools with 3 and 2 problems, the second has one tool with
  // 1. It must be set before OpenTreatment, which builds the scene from it.
  scenarios = {{{{3}, {2}}, {{1}}}};  // six problems on six teeth
  OpenTreatment(E_Character::Snake);
  EXPECT_EQ(TeethOfProblems().size(), 6u);
  EXPECT_TRUE(teeth->l_zubList.empty());
  manager->f_ChoiseGame(0);
  // WaitingRoomReady does not look at the fader, so the wait for it to switch off is added here.
  ASSERT_TRUE(RunUntil([&] { return WaitingRoomReady() && !fader->gameObject().activeSelf(); }));
  EXPECT_EQ(teeth->l_zubList.size(), size_t(kTeeth)) << "every level initialisation refills the pool";
  manager->f_ChoiseGame(1);  // the same patient again: the layout stays
  ASSERT_TRUE(RunUntil([&] { return TreatmentReady(); }));
  EXPECT_EQ(TeethOfProblems().size(), 6u);
  EXPECT_EQ(teeth->mt_trans->parent(), teeth->s_zubInfo[5].mt_parent);
}

TEST_F(TeethTest, HintTintsAndNewTooth) {
  OpenWaitingRoom();
  teeth->f_SetCharacter(E_Character::Bear);
  C_Zub* z = teeth->c_zub[1];
  z->f_Help(true);
  EXPECT_FLOAT_EQ(z->mt_trans->localPosition().z, -1.0f);
  EXPECT_FLOAT_EQ(z->mt_trans->localPosition().x, teeth->s_zubInfo[0].m_posZub[1].x);
  EXPECT_TRUE(z->c_help->gameObject().activeSelf());
  z->f_Help(false);
  EXPECT_FLOAT_EQ(z->mt_trans->localPosition().z, 0.0f);
  EXPECT_FALSE(z->c_help->gameObject().activeSelf());
  EXPECT_EQ(z->c_help->ms_sr->color, (eng::Color{0, 1, 0, 0}));

  z->f_SetForceps(true);
  EXPECT_EQ(z->ms_sr->color, (eng::Color{0.7f, 0.7f, 0.7f, 1}));
  // The forceps tint is still on here: the polishing tint replaces it instead of mixing with it,
  // and switching polishing off gives plain white, not the forceps grey.
  z->f_SetPolishing(true);
  EXPECT_EQ(z->ms_sr->color, (eng::Color{1, 0.8f, 0.4f, 1}));
  z->f_SetPolishing(false);
  EXPECT_EQ(z->ms_sr->color, (eng::Color{1, 1, 1, 1}));

  // Pulled onto the tray and shrunk; a new tooth puts it back in its layout pose.
  eng::GameObject* elsewhere = eng::GameObject::Create("Tray");
  elsewhere->transform().setPosition({-1.5f, -0.3f, 0});
  z->mt_trans->SetParent(&elsewhere->transform(), true);
  z->mt_trans->setLocalScale({0.4f, 0.4f, 1});
  z->gameObject().SetActive(false);
  // Tinted again on purpose, so that the white expected below proves that f_SetNewZub clears the
  // tint as well as the pose, scale and inactive state.
  z->f_SetForceps(true);
  z->f_SetNewZub();
  EXPECT_EQ(z->mt_trans->parent(), teeth->mt_trans);
  EXPECT_EQ(z->mt_trans->localPosition(), teeth->s_zubInfo[0].m_posZub[1]);
  EXPECT_NEAR(z->mt_trans->localEulerAngles().z, teeth->s_zubInfo[0].m_rotateZub[1], 1e-3f);
  EXPECT_EQ(z->mt_trans->localScale(), (eng::Vec3{1, 1, 1}));
  EXPECT_EQ(z->ms_sr->color, (eng::Color{1, 1, 1, 1}));
  EXPECT_TRUE(z->gameObject().activeSelf());
}

}  // namespace
