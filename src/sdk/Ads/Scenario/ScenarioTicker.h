#pragma once
// Gives the schedulers their frame: the delayed fetches and the full-screen
// watchdogs are due on the SDK clock and checked once per frame. One object
// for the process, created with the first scheduler.

#include "engine/core/Component.h"

class ScenarioTicker : public eng::Component {
 public:
  static void Ensure();
  void Update() override;
};
