/*
 * Gathers named touch points from the caller and from registered sources into one trace event.
 * Emit passes the caller's list to Collect, which lets each source append to it in order of
 * registration; Add is the helper that projects a point and leaves out what is off screen.
 */
#include "engine/automation/TargetLine.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace eng {
namespace {
std::vector<std::pair<int, TargetLine::Source>>& Sources() {
  static std::vector<std::pair<int, TargetLine::Source>> sources;
  return sources;
}
int s_next = 1;
double Round(float v) { return std::round(v * 1e4) / 1e4; }
}  // namespace

// Ids start at 1 and are not reused, so a stale id removes nothing.
int TargetLine::AddSource(Source source) {
  Sources().push_back({s_next, std::move(source)});
  return s_next++;
}

void TargetLine::RemoveSource(int id) {
  std::erase_if(Sources(), [id](const auto& e) { return e.first == id; });
}

void TargetLine::Add(Items& items, const std::string& name, const Camera& camera, Vec3 world) {
  // At least 1, so a screen without a size cannot cause a division by zero.
  float w = static_cast<float>(std::max(1, Screen::width()));
  float h = static_cast<float>(std::max(1, Screen::height()));
  Vec3 px = camera.WorldToScreenPoint(world);
  float x = px.x / w, y = px.y / h;
  if (x < 0 || x > 1 || y < 0 || y > 1) return;  // scrolled out of view
  items.push_back({{"name", name}, {"x", Round(x)}, {"y", Round(y)}});
}

TargetLine::Items TargetLine::Collect(Items items) {
  // Anything but an array, such as null, is replaced by an empty one, since sources append.
  if (!items.is_array()) items = Items::array();
  // A source must not add or remove sources here: that would invalidate the loop.
  for (const auto& [id, source] : Sources()) source(items);
  return items;
}

void TargetLine::Emit(Items items) {
  // Skips the work of calling the sources when no trace file is open; a mirror alone does not
  // count.
  if (!EventTrace::enabled()) return;
  EventTrace::Emit("targets", {{"items", Collect(std::move(items))}});
}

}  // namespace eng
