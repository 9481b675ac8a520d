#include "app/Autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/Autoplay/GameView.h"
#include "app/Autoplay/Gestures.h"
#include "engine/automation/EventTrace.h"
#include "engine/automation/PlayerHook.h"
#include "engine/automation/TargetLine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "game/Character/C_Character.h"
#include "game/Character/E_Character.h"
#include "game/Game/Instrument/C_Instrument.h"
#include "sdk/VivuriDev.h"

namespace autoplay {
namespace {
constexpr float kSwipe = 1.2f;        // world units per swipe of the room
constexpr int kWrongToolOneIn = 4;    // how often a child first grabs another tool
constexpr float kThinkTime = 0.4f;    // a pause before each action
constexpr float kReadTime = 1.5f;     // a parent reads the rate dialog before closing it
constexpr float kStuckSeconds = 600;  // a treatment that has not ended by then is stuck
constexpr float kAdCloseWait = 5.5f;  // a full-screen ad's close button is up at most 5 s after it shows
constexpr const char* kAdCloses[] = {"sdk:interstitial:close", "sdk:reward:close"};
}  // namespace

void AutoPlayer::Install(uint64_t seed, bool awaitAds) {
  eng::PlayerHook::Register([seed, awaitAds](int treatments) {
    eng::GameObject* go = eng::GameObject::Create("AutoPlayer");
    eng::GameObject::DontDestroyOnLoad(go);
    // Its own generator, so that it draws nothing from the game's.
    go->AddComponent<AutoPlayer>(treatments, seed, awaitAds);
  });
}

uint64_t AutoPlayer::Next() {
  // splitmix64: small, and independent of the game's generator.
  uint64_t z = (rng_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

void AutoPlayer::Awake() {
  rng_ = seed_;
  StartRoutine("IEPlay", IEPlay());
  StartRoutine("IECloseAds", IECloseAds());
}

eng::Routine AutoPlayer::IEPlay() {
  int first = static_cast<int>(seed_ % kCharacterCount);
  for (int n = 1; n <= treatments_; ++n) {
    // The watch covers the wait for a patient too: a room that never offers one must end the run.
    patient_ = -1;
    StartRoutine("IEWatch", IEWatch(n));
    while (!(OpenLevel() == 0 && InputUnlocked() && !PatientsInRoom().empty())) {
      co_await IECloseRate();
      co_await eng::NextFrame{};
    }
    co_await eng::Seconds{kThinkTime};
    co_await IEAwaitInterstitial();
    double start = eng::Time::time();
    co_await IEChoosePatient(first);
    co_await IETreat();
    StopRoutine("IEWatch");
    Report(n, eng::Time::time() - start);
  }
  eng::EventTrace::Emit("autoplay", {{"treatments", treatments_}});
  eng::Engine::Current().RequestQuit();
}

eng::Routine AutoPlayer::IESwipeRoom(float dx) {
  // Grab the wall low, under the patients' feet, and drag it sideways.
  eng::Vec2 from{dx > 0 ? ScreenLeft() + 0.3f : ScreenRight() - 0.3f, -0.85f};
  finger_.Down(from);
  co_await eng::NextFrame{};
  co_await finger_.Glide(from + eng::Vec2{dx, 0}, 0.3f);
  finger_.Up();
  co_await eng::Seconds{0.2f};
}

eng::Routine AutoPlayer::IETapTarget(SyntheticFinger& finger, const std::string& name, float readTime) {
  for (const auto& item : eng::TargetLine::Collect(eng::TargetLine::Items::array())) {
    if (item["name"] != name) continue;
    co_await eng::Seconds{readTime};
    eng::Vec2 px{item["x"].get<float>() * float(eng::Screen::width()),
                 item["y"].get<float>() * float(eng::Screen::height())};
    eng::Vec3 at = eng::Input::ScreenToWorld(px);
    finger.Down({at.x, at.y});
    co_await eng::NextFrame{};
    finger.Up();
    co_await eng::Seconds{kThinkTime};  // a tap during the panel's slide is ignored: try again later
  }
}

eng::Routine AutoPlayer::IECloseRate() { co_await IETapTarget(finger_, "sdk:rate:close", kReadTime); }

eng::Routine AutoPlayer::IECloseAds() {
  for (;;) {
    co_await eng::Seconds{kThinkTime};
    for (const char* close : kAdCloses) {
      bool listed = false;
      for (const auto& item : eng::TargetLine::Collect(eng::TargetLine::Items::array()))
        listed = listed || item["name"] == close;
      if (!listed) continue;
      co_await eng::Seconds{kAdCloseWait};
      co_await IETapTarget(adFinger_, close, 0);
    }
  }
}

eng::Routine AutoPlayer::IEAwaitInterstitial() {
  IVivuriDev* ads = VivuriDev::_this();
  if (!awaitAds_ || !ads) co_return;
  awaiting_ = true;
  while (ads->IsInterstitialReady() == EAdUnitStatus::_LOADING) co_await eng::NextFrame{};
  awaiting_ = false;
}

eng::Routine AutoPlayer::IEWatch(int number) {
  // Frames spent awaiting a download run at the machine's pace, not the game's: they do not count.
  for (float left = kStuckSeconds; left > 0;) {
    co_await eng::NextFrame{};
    if (!awaiting_) left -= eng::Time::deltaTime();
  }
  eng::PlayerHook::Fail(
      "treatment " + std::to_string(number) + " (patient " + E_CharacterName(static_cast<E_Character>(patient_)) +
      ", scenario " + std::to_string(CurrentScenario()) + ") has not ended after " +
      std::to_string(int(kStuckSeconds)) + " s of game time; stuck at problem " + std::to_string(CurrentProblemId()));
  eng::Engine::Current().RequestQuit();
}

C_Character* AutoPlayer::NextPatient(int first) {
  // Every patient in turn: the first in the cycle that is in the room and not
  // yet treated in this round (only two of each group stand in the room).
  if (std::count(treated_.begin(), treated_.end(), true) == kCharacterCount) treated_.fill(false);
  C_Character* pick = nullptr;
  int best = 2 * kCharacterCount;
  for (C_Character* c : PatientsInRoom()) {
    int id = static_cast<int>(c->e_character);
    int rank = (id - first + kCharacterCount) % kCharacterCount + (treated_[id] ? kCharacterCount : 0);
    if (rank < best) best = rank, pick = c;
  }
  return pick;
}

eng::Routine AutoPlayer::IEChoosePatient(int first) {
  C_Character* pick = NextPatient(first);
  if (!pick) co_return;
  treated_[static_cast<size_t>(pick->e_character)] = true;
  // Swipe the room until the patient is in view (a swipe moves the room with the finger).
  for (int swipes = 0; swipes < 20; ++swipes) {
    float x = AreaCentre(*pick).x;
    if (x > ScreenLeft() + 0.3f && x < ScreenRight() - 0.3f) break;
    co_await IESwipeRoom(x > 0 ? -kSwipe : kSwipe);
  }
  eng::Vec2 at = AreaCentre(*pick);
  finger_.Down(at);
  co_await eng::NextFrame{};
  finger_.Up();
  patient_ = static_cast<int>(pick->e_character);
}

eng::Routine AutoPlayer::IETreat() {
  toolsUsed_.clear();
  while (OpenLevel() != 1) co_await eng::NextFrame{};
  scenario_ = -1;
  while (OpenLevel() == 1) {
    C_Instrument* tool = InputUnlocked() ? CurrentTool() : nullptr;
    if (!tool) {
      co_await eng::NextFrame{};
      continue;
    }
    scenario_ = CurrentScenario();
    co_await eng::Seconds{kThinkTime};
    // The turn may have moved on while thinking.
    if (tool != CurrentTool() || !InputUnlocked()) continue;
    std::vector<C_Instrument*> others = OtherTools(tool);
    if (!others.empty() && Next() % kWrongToolOneIn == 0)
      co_await TryWrongTool(finger_, others[Next() % others.size()]);
    co_await IEAwaitInterstitial();
    // The turn may have moved on while waiting.
    if (tool != CurrentTool() || !InputUnlocked()) continue;
    std::string name = tool->f_ClassName();
    if (std::find(toolsUsed_.begin(), toolsUsed_.end(), name) == toolsUsed_.end()) toolsUsed_.push_back(name);
    co_await UseTool(finger_, tool);
  }
}

void AutoPlayer::Report(int number, double seconds) const {
  std::string tools;
  for (const std::string& t : toolsUsed_) tools += (tools.empty() ? "" : " ") + t;
  const char* patient = patient_ >= 0 ? E_CharacterName(static_cast<E_Character>(patient_)) : "?";
  std::printf("autoplay: treatment %d/%d: patient %s, scenario %d, %.1f s, tools: %s\n", number, treatments_, patient,
              scenario_, seconds, tools.c_str());
  std::fflush(stdout);
}

}  // namespace autoplay
