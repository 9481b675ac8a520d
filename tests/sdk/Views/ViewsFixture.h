#pragma once
// The SDK's views root built from its real template and resources in a headless
// engine, stepped by hand with 1/60 s frames. Taps go through the engine's
// pointer list at the screen pixel the views camera shows a world point at,
// exactly as a finger does.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/automation/EventTrace.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "sdk/SdkFixture.h"
#include "sdk/UMTD.h"
#include "sdk/Views/TambroViews.h"

namespace test {

class ViewsFixture : public SdkFixture {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    SdkFixture::SetUp();
    eng::Screen::SetSize(screenWidth, screenHeight);
    engine = std::make_unique<eng::Engine>();
    eng::Input::Attach(*engine);
    eng::GameObject* queue = eng::GameObject::Create("UMTD");
    eng::GameObject::DontDestroyOnLoad(queue);
    queue->AddComponent<UMTD>();
    // A trace file, as with --events: some lines are written only while a trace is taken.
    eng::EventTrace::Open((dataDir / "trace.jsonl").string());
    eng::EventTrace::SetMirror([this](const std::string& line) { trace.push_back(nlohmann::json::parse(line)); });
  }
  void TearDown() override {
    eng::EventTrace::SetMirror(nullptr);
    eng::EventTrace::Close();
    SdkSingletons::ResetAll();
    eng::Input::Reset();
    engine.reset();
    eng::Screen::SetSize(1280, 720);
    SdkFixture::TearDown();
  }

  // Creates the root and runs the frames of its creation and first layout.
  TambroViews* BuildViews() {
    bool done = false;
    TambroViews::Create([&done] { done = true; });
    Steps(2);
    EXPECT_TRUE(done);
    return TambroViews::_this();
  }

  void Step() { engine->Step(kFrame); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  void Resize(int w, int h) {
    eng::Screen::SetSize(w, h);
    Steps(2);  // the report is queued, the layout follows on the next pass
  }

  // --- touch at world points of the views camera
  eng::Vec2 ScreenOf(eng::Vec3 world) const {
    eng::Vec3 px = TambroViews::_this()->_camera()->WorldToScreenPoint(world);
    return {px.x, px.y};
  }
  void Push(eng::PointerEvent type, eng::Vec3 world, long long finger = 1) {
    eng::Input::pointers().Push(type, finger, ScreenOf(world));
  }
  void Down(eng::Vec3 world) { Push(eng::PointerEvent::Down, world), Step(); }
  void Move(eng::Vec3 world) { Push(eng::PointerEvent::Move, world), Step(); }
  void Up(eng::Vec3 world) { Push(eng::PointerEvent::Up, world), Step(); }
  void Tap(eng::Vec3 world) { Down(world), Up(world); }

  std::vector<nlohmann::json> Events(const std::string& ev) const {
    std::vector<nlohmann::json> out;
    for (const auto& e : trace)
      if (e["ev"] == ev) out.push_back(e);
    return out;
  }

  int screenWidth = 1280, screenHeight = 720;
  std::unique_ptr<eng::Engine> engine;
  std::vector<nlohmann::json> trace;
  LogCapture errors;
};

}  // namespace test
