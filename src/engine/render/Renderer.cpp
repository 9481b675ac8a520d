/*
 * Tracks the living renderers: construction appends, destruction erases in place, so the rest keep
 * their creation order.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace eng {
namespace {
std::vector<Renderer*>& Registry() {
  static std::vector<Renderer*> all;
  return all;
}
}  // namespace

Renderer::Renderer() { Registry().push_back(this); }
Renderer::~Renderer() { std::erase(Registry(), this); }
const std::vector<Renderer*>& Renderer::All() { return Registry(); }

}  // namespace eng
