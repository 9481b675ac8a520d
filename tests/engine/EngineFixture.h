/*
 * Gives each test its own engine and moves game time on only through Step and Steps; derived
 * fixtures call this SetUp first and this TearDown last.
 */
#pragma once
// A headless engine stepped by hand with chosen frame times.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace test {

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override { engine = std::make_unique<eng::Engine>(); }
  // Destroyed here, not with the fixture, so the engine's end has a fixed place after a derived
  // TearDown's own cleanup.
  void TearDown() override { engine.reset(); }
  void Step(float dt = 1.0f / 60.0f) { engine->Step(dt); }
  void Steps(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine->Step(dt);
  }
  eng::GameObject* Make(const char* name, eng::GameObject* parent = nullptr) {
    return eng::GameObject::Create(name, parent);
  }
  std::unique_ptr<eng::Engine> engine;
};

}  // namespace test
