#include "game/Game/C_OneShot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"

void C_OneShot::Update() {
  // A gap in the frames seen means the object was hidden and is shown again.
  int64_t frame = eng::Time::frameCount();
  bool restarted = frame != lastFrame_ + 1;
  lastFrame_ = frame;
  if (!ma_anim || !ma_anim->controller()) return;
  const std::string& state = ma_anim->controller()->defaultState();
  if (restarted) {
    ma_anim->Play(state);
    time_ = 0.0f;
    return;
  }
  time_ += eng::Time::deltaTime();
  const eng::AnimState* s = ma_anim->controller()->Find(state);
  if (m_hideWhenDone && s && !s->loop && time_ >= s->length) gameObject().SetActive(false);
}
