#pragma once
// What a drawable needs to put itself on screen through one camera: world to
// pixel projection and the on-screen frame of a transform. An offset shifts
// everything (drawing into a smaller scratch target for masking).

#include <SDL.h>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace eng {

class Camera;
class Texture;
class Transform;

// A local rectangle in the object's units, x0 < x1, y0 < y1 (y up).
struct LocalRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Where an object's local 2D axes land on screen.
struct ScreenFrame {
  SDL_FPoint origin{0, 0};     // local (0, 0)
  float unitX = 0, unitY = 0;  // pixels per local unit along x and y
  float angle = 0;             // clockwise degrees of local x on screen
  bool mirrored = false;       // an odd number of negative scales
  bool degenerate() const { return unitX <= 1e-6f || unitY <= 1e-6f; }
};

class DrawContext {
 public:
  explicit DrawContext(const Camera& camera, SDL_FPoint offset = {0, 0});
  DrawContext Shifted(SDL_FPoint by) const;

  const Camera& camera() const { return *camera_; }
  float pixelsPerUnit() const { return ppu_; }
  SDL_FPoint Project(Vec3 world) const;
  ScreenFrame FrameOf(const Transform& t) const;
  // A frame at a world point with a turn (degrees, counter-clockwise) and a scale.
  ScreenFrame FrameAt(Vec3 world, float degrees, Vec2 scale) const;
  // The screen box a local rectangle covers.
  static SDL_FRect Bounds(const ScreenFrame& f, const LocalRect& r);

  // Draws the part `src` (raster pixels) of a texture over the local rectangle.
  static void DrawQuad(SDL_Texture* texture, const SDL_Rect& src, const ScreenFrame& f, const LocalRect& r, bool flipX,
                       bool flipY, Color tint, bool opaque = false);

 private:
  const Camera* camera_;
  SDL_FPoint offset_;
  float ppu_;
  Vec3 eye_;
  float halfW_, halfH_;
};

}  // namespace eng
