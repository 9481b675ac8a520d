#pragma once
// A sprite's material as the fill drivers set it: a shader name and its
// values. Our renderer has no shader programs, so the two fill shaders the
// game names are carried out with the drawing layer's own means:
//   "Sprites/ProgressBar": "_Progress" 0..1 shows that share of the picture
//                          from its left edge, tinted "_Color";
//   "Sprites/RadialFill":  "_Arc2" degrees are hidden; the rest of the circle
//                          shows, clockwise from twelve o'clock (a generated mask).

#include <map>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace eng {
class SpriteMask;
class SpriteRenderer;
}  // namespace eng

class SpriteMaterial {
 public:
  static constexpr const char* kProgressBar = "Sprites/ProgressBar";
  static constexpr const char* kRadialFill = "Sprites/RadialFill";

  // Takes `renderer`'s picture as the one the shader fills.
  explicit SpriteMaterial(eng::SpriteRenderer* renderer = nullptr);

  void SetShader(const std::string& shader);
  const std::string& shader() const { return shader_; }
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name, float fallback = 0.0f) const;
  void SetColor(const std::string& name, eng::Color value);

 private:
  void Apply();
  void ApplyProgressBar();
  void ApplyRadialFill();

  eng::SpriteRenderer* renderer_ = nullptr;
  eng::SpritePtr picture_;
  eng::SpriteMask* mask_ = nullptr;
  std::string shader_;
  std::map<std::string, float> floats_;
  std::map<std::string, eng::Color> colors_;
};
