/*
 * Turns world geometry into pixels for one camera and hands textured rectangles to Graphics. The
 * constructor copies the camera's scale and position and half the screen size, so a context is a
 * snapshot and must be made anew once one of them changes. FrameOf and FrameAt reduce a placement
 * to a ScreenFrame, which Bounds and DrawQuad use without the camera.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace eng {

DrawContext::DrawContext(const Camera& camera, SDL_FPoint offset)
    : camera_(&camera),
      offset_(offset),
      ppu_(camera.pixelsPerUnit()),
      eye_(camera.transform().position()),
      halfW_(Screen::width() / 2.0f),
      halfH_(Screen::height() / 2.0f) {}

DrawContext DrawContext::Shifted(SDL_FPoint by) const {
  DrawContext c = *this;
  c.offset_ = {offset_.x + by.x, offset_.y + by.y};
  return c;
}

SDL_FPoint DrawContext::Project(Vec3 w) const {
  return {(w.x - eye_.x) * ppu_ + halfW_ + offset_.x, halfH_ - (w.y - eye_.y) * ppu_ + offset_.y};
}

namespace {
// The axes are the screen vectors of one local unit; the x axis alone gives the angle. Axes (-100,
// 0) and (0, -100), a flip in x, yield angle 180 and mirrored, as -100 * -100 > 0.
ScreenFrame FrameFromAxes(SDL_FPoint o, SDL_FPoint ax, SDL_FPoint ay) {
  ScreenFrame f;
  f.origin = o;
  f.unitX = std::hypot(ax.x, ax.y);
  f.unitY = std::hypot(ay.x, ay.y);
  f.angle = std::atan2(ax.y, ax.x) * kRad2Deg;
  // Upright axes on a y-down screen have a negative determinant.
  f.mirrored = ax.x * ay.y - ax.y * ay.x > 0;
  return f;
}
}  // namespace

ScreenFrame DrawContext::FrameOf(const Transform& t) const {
  Vec3 p = t.position();
  Quat q = t.rotation();
  Vec3 s = t.lossyScale();
  SDL_FPoint o = Project(p);
  SDL_FPoint x = Project(p + q.Rotate({s.x, 0, 0}));
  SDL_FPoint y = Project(p + q.Rotate({0, s.y, 0}));
  return FrameFromAxes(o, {x.x - o.x, x.y - o.y}, {y.x - o.x, y.y - o.y});
}

ScreenFrame DrawContext::FrameAt(Vec3 world, float degrees, Vec2 scale) const {
  float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
  SDL_FPoint o = Project(world);
  // Screen y points down, hence the negated terms: 90 degrees at 100 pixels per unit and scale 1
  // gives an x axis of (0, -100), or -90 clockwise.
  return FrameFromAxes(o, {c * scale.x * ppu_, -s * scale.x * ppu_}, {-s * scale.y * ppu_, -c * scale.y * ppu_});
}

SDL_FRect DrawContext::Bounds(const ScreenFrame& f, const LocalRect& r) {
  float c = std::cos(f.angle * kDeg2Rad), s = std::sin(f.angle * kDeg2Rad);
  // Must agree with the choice of v0 and v1 in DrawQuad, or boxes would not cover what is drawn.
  float sign = f.mirrored ? 1.0f : -1.0f;
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (float lx : {r.x0, r.x1})
    for (float ly : {r.y0, r.y1}) {
      float u = lx * f.unitX, v = sign * ly * f.unitY;
      float x = f.origin.x + u * c - v * s, y = f.origin.y + u * s + v * c;
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  return {minX, minY, maxX - minX, maxY - minY};
}

void DrawContext::DrawQuad(SDL_Texture* texture, const SDL_Rect& src, const ScreenFrame& f, const LocalRect& r,
                           bool flipX, bool flipY, Color tint, bool opaque) {
  // In the frame's upright axes: u to the right, v down.
  float u0 = r.x0 * f.unitX, u1 = r.x1 * f.unitX;
  float v0 = f.mirrored ? r.y0 * f.unitY : -r.y1 * f.unitY;
  float v1 = f.mirrored ? r.y1 * f.unitY : -r.y0 * f.unitY;
  // In a mirrored frame v0 is the local bottom edge, so the picture is turned over to match.
  if (f.mirrored) flipY = !flipY;
  SDL_FRect dst{f.origin.x + u0, f.origin.y + v0, u1 - u0, v1 - v0};
  double angle = f.angle;
  if (std::abs(angle) < 0.01) {
    // Upright: whole pixel edges, so neighbouring slices meet without seams.
    angle = 0;
    float left = std::round(dst.x), top = std::round(dst.y);
    // Edges are rounded, not the size: slices over 10.4 to 20.6 and 20.6 to 30.4 become 10 to 21
    // and 21 to 30.
    dst = {left, top, std::round(f.origin.x + u1) - left, std::round(f.origin.y + v1) - top};
    if (dst.w <= 0 || dst.h <= 0) return;
  }
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  // The pivot is the frame's origin measured from the rectangle's corner, so the quad turns about
  // the object's own point.
  Graphics::DrawTexture(texture, src, dst, angle, {-u0, -v0}, SDL_RendererFlip(flip), tint, opaque);
}

}  // namespace eng
