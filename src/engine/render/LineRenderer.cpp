/*
 * Builds a polyline as one batch of coloured triangles: points are projected to pixels,
 * neighbouring pairs become quads, and corners get small discs when the line is opaque and thick
 * enough. The helpers append to common vertex and index lists, offsetting their indices by the
 * vertices already there.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Graphics.h"

namespace eng {
namespace {

SDL_Vertex Vertex(SDL_FPoint p, SDL_Color c) { return {p, c, {0, 0}}; }

// A quad from a to b, `half` pixels each side.
void AddSegment(std::vector<SDL_Vertex>& v, std::vector<int>& idx, SDL_FPoint a, SDL_FPoint b, float half,
                SDL_Color c) {
  float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  // Coinciding points have no direction to take a normal from.
  if (len < 1e-4f) return;
  // From (0, 0) to (10, 0) with half 2 the normal is (0, 2), so the quad spans y from -2 to 2.
  float nx = -dy / len * half, ny = dx / len * half;
  int base = int(v.size());
  v.push_back(Vertex({a.x + nx, a.y + ny}, c));
  v.push_back(Vertex({b.x + nx, b.y + ny}, c));
  v.push_back(Vertex({b.x - nx, b.y - ny}, c));
  v.push_back(Vertex({a.x - nx, a.y - ny}, c));
  for (int i : {0, 1, 2, 0, 2, 3}) idx.push_back(base + i);
}

// A small polygon that rounds a joint.
void AddJoint(std::vector<SDL_Vertex>& v, std::vector<int>& idx, SDL_FPoint p, float half, SDL_Color c) {
  constexpr int kSides = 8;
  int centre = int(v.size());
  v.push_back(Vertex(p, c));
  for (int i = 0; i < kSides; ++i) {
    float a = float(i) * 2 * kPi / kSides;
    v.push_back(Vertex({p.x + std::cos(a) * half, p.y + std::sin(a) * half}, c));
  }
  for (int i = 0; i < kSides; ++i) {
    idx.push_back(centre);
    idx.push_back(centre + 1 + i);
    // The modulo closes the fan by joining the last rim point to the first.
    idx.push_back(centre + 1 + (i + 1) % kSides);
  }
}

}  // namespace

void LineRenderer::Draw(const DrawContext& context) {
  if (positions.size() < 2 || width <= 0 || color.a <= 0) return;
  std::vector<SDL_FPoint> pts;
  for (const Vec3& p : positions) pts.push_back(context.Project(useWorldSpace ? p : transform().TransformPoint(p)));
  // Three points become four, which adds the closing segment; joints then fall at 1, 2 and 3, the
  // last on the first point again.
  if (loop) pts.push_back(pts.front());
  SDL_Color c{Color::Byte(color.r), Color::Byte(color.g), Color::Byte(color.b), Color::Byte(color.a)};
  // Joints need at least 1.5 here, so a line under three pixels wide goes without them.
  float half = width * context.pixelsPerUnit() / 2;
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  for (size_t i = 0; i + 1 < pts.size(); ++i) AddSegment(v, idx, pts[i], pts[i + 1], half, c);
  // Joints only where segments meet; translucent lines would show overlaps, so they go without.
  if (color.a >= 1 && half >= 1.5f)
    for (size_t i = 1; i + 1 < pts.size() + (loop ? 1 : 0); ++i) AddJoint(v, idx, pts[i % pts.size()], half, c);
  Graphics::FillGeometry(v, idx);
}

}  // namespace eng
