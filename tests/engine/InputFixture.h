#pragma once
// A headless engine with input attached and the event trace kept in memory.

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/automation/EventTrace.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace test {

class InputFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    eng::Screen::SetSize(screenWidth, screenHeight);
    eng::Input::Attach(*engine);
    eng::EventTrace::SetMirror([this](const std::string& line) { trace.push_back(line); });
  }
  void TearDown() override {
    eng::EventTrace::SetMirror(nullptr);
    eng::Input::Reset();
    EngineFixture::TearDown();
  }
  int screenWidth = 1280, screenHeight = 720;
  std::vector<std::string> trace;
};

}  // namespace test
