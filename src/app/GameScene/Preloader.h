#pragma once
// The preloader scene's component until the SDK's own exists: it waits for
// the SDK, lets the SDK fader cover the screen and loads the game scene.

#include "engine/core/Component.h"

namespace app {

class Preloader : public eng::Component {
 public:
  explicit Preloader(int gameScene) : gameScene_(gameScene) {}
  void Awake() override;

 private:
  int gameScene_;
};

}  // namespace app
