#pragma once
// A particle emitter: continuous emission at a rate while the emission
// switch is on, and bursts. After a burst with nothing left to emit, the
// emitter hides its object once the last particle has died (hideWhenDone).
// Parameters come from data: "<path>.particles.json", or a JSON object:
//   {"sprite":"Game/..", "max":200, "rate":20, "burst":30, "lifetime":[0.6,1],
//    "speed":[1,2], "direction":90, "spread":360, "size":[0.05,0.1],
//    "sizeEnd":0, "color":[r,g,b,a], "colorEnd":[r,g,b,a], "gravity":[0,-3],
//    "spin":[-180,180], "radius":0, "worldSpace":true, "playOnAwake":false}
// Every field is optional. Particles use their own random stream, so they
// do not change the game's sequence of random numbers.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

struct Range {
  float min = 0, max = 0;
};

struct ParticleParams {
  std::string sprite;  // resource path; empty draws squares
  int max = 200;
  float rate = 0;  // per second while emitting
  int burst = 0;
  Range lifetime{0.6f, 1.0f};
  Range speed{1, 2};
  float direction = 90;  // degrees, counter-clockwise from +x
  float spread = 360;    // degrees around the direction
  Range size{0.05f, 0.1f};
  float sizeEnd = 1;  // size multiplier at the end of life
  Color color;
  Color colorEnd{1, 1, 1, 0};
  Vec2 gravity{0, 0};
  Range spin{0, 0};  // degrees per second
  float radius = 0;  // emitted from a disc of this radius
  bool worldSpace = true;
  bool playOnAwake = false;

  // Unknown or ill-typed fields are reported and keep their defaults.
  static ParticleParams FromJson(const nlohmann::json& j);
  // "<path>.particles.json"; defaults (and a log line) when missing or broken.
  static ParticleParams Load(const std::string& path);
  // The same from the text of such a file; `path` names it in the log.
  static ParticleParams FromText(const std::string& json, const std::string& path);
};

class ParticleSystem : public Renderer {
 public:
  ParticleSystem();
  void SetParams(const ParticleParams& p);
  const ParticleParams& params() const { return params_; }

  bool emitting = false;  // the emission switch
  bool hideWhenDone = true;

  // Emission on (when the rate is above 0) and one burst of params().burst.
  void Play();
  void Burst(int count);
  void Stop() { emitting = false; }
  void Clear() { particles_.clear(); }
  int particleCount() const { return int(particles_.size()); }

  void Awake() override;
  void Update() override;
  void Draw(const DrawContext& context) override;

 private:
  struct Particle {
    Vec2 pos, vel;
    float age, life, size, angle, spin;
  };
  void Emit();
  float Rand(Range r);
  Vec3 ToWorld(Vec2 p) const;

  ParticleParams params_;
  SpritePtr sprite_;
  std::vector<Particle> particles_;
  float pending_ = 0;
  bool bursting_ = false;
  uint64_t rng_;
};

}  // namespace eng
