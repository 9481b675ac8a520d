/*
 * Checks the trace lines that let a script play the game from outside: "targets", which lists what
 * can be touched and where, and "sdk", which records calls and their callbacks. The tests drive
 * the game through the fixture, let a frame pass so the list is written, then compare the lines
 * with the scene or tap at a listed point. The last test takes the SDK away and expects the game
 * to carry on.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "game/Character/C_Character.h"
#include "game/GameFixture.h"
#include "game/UI/C_Button.h"
#include "game/UI/C_UI.h"

namespace {

class TargetsTest : public test::GameFixture {
 protected:
  // The last targets line, by name: normalised screen x and y.
  std::map<std::string, std::pair<float, float>> LastTargets() const {
    std::map<std::string, std::pair<float, float>> out;
    auto lines = Events("targets");
    // Without this, back() on an empty vector would be undefined; an empty map simply fails the
    // callers' count checks.
    if (lines.empty()) return out;
    for (auto& item : lines.back()["items"]) out[item["name"]] = {item["x"].get<float>(), item["y"].get<float>()};
    return out;
  }
  // Uses the fixture's 1280 x 720 screen with y growing downwards, so (0, 0) is the top left and
  // (1, 1) the bottom right. Depth is ignored.
  static std::pair<float, float> Normalised(eng::Vec3 world) {
    eng::Vec2 px = eng::SyntheticFinger::ScreenOf({world.x, world.y});
    return {px.x / 1280.0f, px.y / 720.0f};
  }
};

TEST_F(TargetsTest, WaitingRoomListsItsButtonsAndTheShownPatientsOnScreen) {
  OpenWaitingRoom();
  // The list is written on the frame after input unlocks, not at the moment of unlocking.
  Step();
  auto targets = LastTargets();
  ASSERT_TRUE(targets.count("button:quit"));
  ASSERT_TRUE(targets.count("button:setting"));
  EXPECT_FALSE(targets.count("button:back"));
  auto quit = Normalised(ui->c_button[0]->transform().position());
  EXPECT_NEAR(targets["button:quit"].first, quit.first, 1e-3f);
  EXPECT_NEAR(targets["button:quit"].second, quit.second, 1e-3f);
  int patientsListed = 0;
  for (C_Character* p : ShownPatients()) {
    auto it = targets.find(std::string("patient:") + E_CharacterName(p->e_character));
    // A shown patient may stand outside the screen and is then not listed; the count below keeps
    // the loop from passing with nothing checked.
    if (it == targets.end()) continue;
    ++patientsListed;
    EXPECT_GE(it->second.first, 0.0f);
    EXPECT_LE(it->second.first, 1.0f);
  }
  EXPECT_GE(patientsListed, 2) << "the first group stands on screen when the room has scrolled to its start";

  // A script tapping a listed patient at its listed point picks that patient.
  std::string name = std::string("patient:") + E_CharacterName(ShownPatients()[0]->e_character);
  ASSERT_TRUE(targets.count(name));
  auto [x, y] = targets[name];
  // Back from the listed point to world units: the centre is pixel (640, 360) and one unit is 360
  // pixels. A listed (0.5, 0.25) becomes (0, 0.5), above the centre.
  Tap({(x * 1280.0f - 640.0f) / 360.0f, (360.0f - y * 720.0f) / 360.0f});
  ASSERT_EQ(Events("patient").size(), 1u);
  EXPECT_EQ(Events("patient")[0]["id"], int(ShownPatients()[0]->e_character));
}

TEST_F(TargetsTest, TreatmentListsTheBackButtonAndOnlyThingsInView) {
  OpenTreatment();
  Step();
  auto targets = LastTargets();
  EXPECT_TRUE(targets.count("button:back"));
  for (auto& [name, at] : targets) {
    EXPECT_GE(at.second, 0.0f) << name;
    EXPECT_LE(at.second, 1.0f) << name << ": the plate is still below the screen when input unlocks";
  }
  // Tools are named by class and problem id.
  EXPECT_EQ(Tool(Scenario(), 0, 1)->f_TargetName(), "tool:TestTool#1");
}

TEST_F(TargetsTest, SdkCallsAndCallbacksAreTracedWithTheirArguments) {
  OpenWaitingRoom();
  sdk.quitAnswer = EButtonResponse::_NO;
  C_UI::f_Clik(E_Button::quit);
  C_UI::f_Clik(E_Button::setting);
  // The level switch brings the game top, interstitial and fader lines expected below.
  SwitchToTreatment(E_Character::Bear);
  ASSERT_TRUE(RunUntil([&] { return TreatmentReady(); }));
  std::vector<std::string> lines;
  for (auto& l : Events("sdk")) {
    std::string s =
        l.contains("call") ? "call " + l["call"].get<std::string>() : "callback " + l["callback"].get<std::string>();
    for (const char* arg : {"answer", "isBeforeShowing", "status"})
      if (l.contains(arg)) s += " " + l[arg].dump();
    lines.push_back(s);
  }
  // Looks for a line anywhere in the trace, so the order of calls is not checked.
  auto has = [&](const std::string& s) { return std::find(lines.begin(), lines.end(), s) != lines.end(); };
  EXPECT_TRUE(has("call AppQuitTry"));
  EXPECT_TRUE(has("callback AppQuitTry.onButtonResponce 1"));
  EXPECT_TRUE(has("callback ShowSetting.onBeforeShowing true"));
  EXPECT_TRUE(has("callback ShowSetting.onBeforeShowing false"));
  EXPECT_TRUE(has("callback ShowSetting.onFinish"));
  EXPECT_TRUE(has("call GameTopHide"));
  EXPECT_TRUE(has("call InterstitialShow"));
  // The double shows no interstitial by default, yet the closed callback must still arrive for the
  // switch to go on.
  EXPECT_TRUE(has("callback InterstitialShow.onClosed \"_NOT_USED\""));
  EXPECT_TRUE(has("callback StartingFrom50.onFader100"));
}

TEST_F(TargetsTest, AMissingSdkIsAnsweredAsNothingShown) {
  OpenWaitingRoom();
  // Removed only after the waiting room has opened normally. The fader stays installed, so the
  // fades of the level switch still get their callbacks.
  VivuriDev::mi_this = nullptr;
  TambroCenter::mi_this = nullptr;
  TambroCenter::mi_thisExtra = nullptr;
  SwitchToTreatment(E_Character::Bear);
  EXPECT_TRUE(RunUntil([&] { return TreatmentReady(); })) << "the closed callback comes from the game side";
  C_UI::f_Clik(E_Button::back);
  EXPECT_TRUE(RunUntil([&] { return WaitingRoomReady(); }));
  C_UI::f_Clik(E_Button::quit);
  // With nobody to answer the quit question, the click must not leave input locked.
  EXPECT_TRUE(InputUnlocked());
}

}  // namespace
