/*
 * Paints one frame by walking the cameras in draw order and drawing, for each, the renderers that
 * pass its depth test. The list is filtered and sorted afresh per camera, so a changed z or
 * sorting order shows in the next frame.
 */
#include "engine/render/RenderPass.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace eng {

std::vector<Renderer*> RenderPass::Visible(const Camera& camera) {
  struct Entry {
    Renderer* r;
    float z;
  };
  std::vector<Entry> list;
  for (Renderer* r : Renderer::All()) {
    if (!r->isActiveAndEnabled()) continue;
    float z = r->transform().position().z;
    if (camera.SeesDepth(z)) list.push_back({r, z});
  }
  // Stable, so renderers equal in both order and z keep their creation order.
  std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
    if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
    return a.z > b.z;
  });
  std::vector<Renderer*> out;
  out.reserve(list.size());
  for (auto& e : list) out.push_back(e.r);
  return out;
}

void RenderPass::DrawFrame() {
  if (!Graphics::attached()) return;
  Graphics::Clear(Color::Black());
  for (Camera* camera : Camera::AllInDrawOrder()) {
    // A camera without clear draws over what the earlier cameras left.
    if (camera->clear) Graphics::Clear(camera->background);
    DrawContext context(*camera);
    for (Renderer* r : Visible(*camera)) r->Draw(context);
  }
}

}  // namespace eng
