/*
 * Hands the SDK a callback that loads the scene through the fader when there is one and directly
 * otherwise; the callback holds a copy of the scene index, not the component.
 */
#include "app/GameScene/Preloader.h"

#include "engine/core/SceneManager.h"
#include "sdk/TambroEntry.h"

namespace app {

void Preloader::Awake() {
  int scene = gameScene_;
  TambroPreloader::IsTambro([scene] {
    auto load = [scene] { eng::SceneManager::LoadScene(scene); };
    if (IFader* fader = Fader::_this())
      fader->StartingTo50(load);
    else
      load();
  });
}

}  // namespace app
