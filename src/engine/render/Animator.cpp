/*
 * Advances a clock through the current state and poses the target objects from its tracks.
 * SetController and SetTrigger both end in Play, which sets the state, rewinds the clock and poses
 * at once; Update then moves the clock by the scaled frame time, loops, goes on or stops at the
 * end, and poses again.
 */
#include "engine/render/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // Cleared first so that a null controller leaves no old state name behind.
  state_.clear();
  time_ = 0;
  if (controller_) Play(controller_->defaultState());
}

void Animator::SetController(const std::string& path) { SetController(AnimatorController::Load(path)); }

void Animator::SetTrigger(const std::string& trigger) {
  const std::string* target = controller_ ? controller_->TriggerState(trigger) : nullptr;
  if (!target) {
    Log::Warning("animator on " + gameObject().name() + ": no trigger " + trigger);
    return;
  }
  Play(*target);
}

void Animator::Play(const std::string& state) {
  if (!controller_ || !controller_->Find(state)) {
    Log::Warning("animator on " + gameObject().name() + ": no state " + state);
    return;
  }
  state_ = state;
  time_ = 0;
  Apply();
}

void Animator::Update() {
  const AnimState* s = controller_ ? controller_->Find(state_) : nullptr;
  if (!s) return;
  time_ += Time::deltaTime() * speed;
  if (time_ >= s->length) {
    if (s->loop) {
      // The remainder keeps the loop in step even after a long frame: length 2 and time 4.3 give
      // 0.3.
      time_ = std::fmod(time_, s->length);
    } else if (!s->next.empty() && controller_->Find(s->next)) {
      // The last pose is reached before going on.
      float over = time_ - s->length;
      time_ = s->length;
      Apply();
      Play(s->next);
      // Set after Play, which rewinds to 0. With length 1 and time 1.05 the next state starts 0.05
      // in, so chained states lose no time; that offset is posed by the Apply below.
      time_ = over;
    } else {
      // Held at the end: later updates come back here and apply the last pose again.
      time_ = s->length;
    }
  }
  Apply();
}

void Animator::Apply() {
  const AnimState* s = controller_ ? controller_->Find(state_) : nullptr;
  if (!s) return;
  for (const AnimTrack& t : s->tracks) ApplyTrack(t, time_);
}

void Animator::ApplyTrack(const AnimTrack& track, float t) {
  GameObject* target = gameObject().FindChild(track.target);
  if (!target) return;
  Transform& tr = target->transform();
  if (track.property == AnimProperty::Sprite) {
    if (track.frames.empty()) return;
    // Finds the last frame that has started, relying on frames sorted by time. With frames at 0,
    // 0.5 and 1, t = 0.7 gives the second; a time before the first frame still shows the first.
    size_t i = 0;
    while (i + 1 < track.frames.size() && track.frames[i + 1].first <= t) ++i;
    if (auto* r = target->GetComponent<SpriteRenderer>()) r->sprite = Sprite::Load(track.frames[i].second);
    return;
  }
  float v = track.curve.Evaluate(t);
  // All three are read, one part is changed and all are written back, so other axes keep their
  // values and several tracks can pose one object.
  Vec3 p = tr.localPosition(), e = tr.localEulerAngles(), sc = tr.localScale();
  switch (track.property) {
    case AnimProperty::PositionX:
      p.x = v;
      break;
    case AnimProperty::PositionY:
      p.y = v;
      break;
    case AnimProperty::PositionZ:
      p.z = v;
      break;
    case AnimProperty::RotationZ:
      e.z = v;
      break;
    case AnimProperty::Scale:
      sc.x = sc.y = v;
      break;
    case AnimProperty::ScaleX:
      sc.x = v;
      break;
    case AnimProperty::ScaleY:
      sc.y = v;
      break;
    case AnimProperty::ColorA:
      if (auto* r = target->GetComponent<SpriteRenderer>()) r->color.a = v;
      // Returns early because the colour is on the renderer and the transform has not changed.
      return;
    case AnimProperty::Sprite:
      return;
  }
  tr.setLocalPosition(p);
  tr.setLocalEulerAngles(e);
  tr.setLocalScale(sc);
}

}  // namespace eng
