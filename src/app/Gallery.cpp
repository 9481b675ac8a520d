/*
 * Draws the art found under Game/ as one labelled grid and saves it as a PNG. The paths are
 * gathered first because their number fixes the sheet's size, and with it the offscreen target and
 * the camera. Each cell gets a callback that builds its object, so figures and single sprites go
 * through the same measuring and fitting. The cells are ordinary scene objects, and nothing is
 * drawn until one frame is rendered at the end.
 */
#include "app/Gallery.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Offscreen.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Rig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"

namespace app {
namespace {

// Sheet layout in pixels; the sheet's world has 100 pixels per unit.
constexpr int kCell = 180;
constexpr int kLabel = 28;
constexpr int kHeader = 48;
// Margin on each side of the art, which leaves it 180 - 2 * 12 = 156 pixels, or 1.56 units.
constexpr int kPad = 12;
constexpr float kPixelsPerUnit = 100;

// Resource paths of the files under Game/ whose names end with one of `endings`
// (the ending taken off), sorted.
std::vector<std::string> GamePaths(const std::vector<std::string>& endings) {
  namespace fs = std::filesystem;
  std::vector<std::string> out;
  fs::path game = eng::Resources::Root() / "Game";
  std::error_code ec;
  if (!fs::is_directory(game, ec)) return out;
  for (auto it = fs::recursive_directory_iterator(game, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    std::string rel = fs::relative(it->path(), eng::Resources::Root(), ec).generic_string();
    for (const std::string& e : endings)
      if (rel.ends_with(e)) {
        // "Game/a.svg" becomes "Game/a"; if "Game/a.png" exists too, the same path comes in twice.
        out.push_back(rel.substr(0, rel.size() - e.size()));
        break;
      }
  }
  // Sorting gives a steady order and brings equal paths together, which unique() needs to remove
  // them.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// Every picture; every assembled figure ("<path>.rig.json": patients, tools, the tray, the bar).
std::vector<std::string> SpritePaths() { return GamePaths({".svg", ".png"}); }
std::vector<std::string> RigPaths() { return GamePaths({".rig.json"}); }

// The world rectangle covered by every renderer under `root`.
eng::LocalRect WorldBounds(eng::GameObject* root) {
  std::vector<eng::SpriteRenderer*> renderers;
  root->GetComponentsInChildren(renderers, false);
  // Starts inside out, so the first corner sets all four sides; without renderers x0 stays above
  // x1 and an empty rectangle at the origin is returned.
  eng::LocalRect out{1e9f, 1e9f, -1e9f, -1e9f};
  for (eng::SpriteRenderer* r : renderers) {
    eng::LocalRect b = r->bounds();
    for (eng::Vec3 corner :
         {eng::Vec3{b.x0, b.y0, 0}, eng::Vec3{b.x1, b.y0, 0}, eng::Vec3{b.x0, b.y1, 0}, eng::Vec3{b.x1, b.y1, 0}}) {
      eng::Vec3 w = r->transform().TransformPoint(corner);
      out.x0 = std::min(out.x0, w.x), out.y0 = std::min(out.y0, w.y);
      out.x1 = std::max(out.x1, w.x), out.y1 = std::max(out.y1, w.y);
    }
  }
  return out.x0 <= out.x1 ? out : eng::LocalRect{0, 0, 0, 0};
}

// Sheet pixels count right and down from the top left, world units right and up from the middle:
// on a 900 x 880 sheet, pixel (0, 0) becomes (-4.5, 4.4).
eng::Vec3 ToWorld(float px, float py, int sheetW, int sheetH) {
  return {(px - float(sheetW) / 2) / kPixelsPerUnit, (float(sheetH) / 2 - py) / kPixelsPerUnit, 0};
}

eng::Text* Label(const std::string& text, eng::Vec3 at, int size, float maxWidth) {
  auto* t = eng::GameObject::Create("Label")->AddComponent<eng::Text>();
  t->text = text;
  t->fontSize = size;
  t->characterSize = 0.1f;  // one font pixel per sheet pixel
  t->color = {0.2f, 0.15f, 0.1f, 1};
  t->transform().setPosition(at);
  // Long names get smaller, not squeezed.
  if (float w = t->width(); w > maxWidth) t->transform().setLocalScale({maxWidth / w, maxWidth / w, 1});
  return t;
}

// About as many columns as rows.
int Columns(size_t count) { return std::clamp(int(std::ceil(std::sqrt(double(count)))), 4, 16); }

using Build = std::function<eng::GameObject*()>;

// One cell: a backdrop, a label, and what `build` makes, fitted into the cell.
void Cell(const std::string& label, const Build& build, int index, int columns, int sheetW, int sheetH,
          const eng::SpritePtr& backdrop) {
  int col = index % columns, row = index / columns;
  float left = float(col * kCell), top = float(kHeader + row * (kCell + kLabel));
  auto* back = eng::GameObject::Create("Cell")->AddComponent<eng::SpriteRenderer>();
  back->sprite = backdrop;
  back->SetSlicedSize({(kCell - 4) / kPixelsPerUnit, (kCell + kLabel - 4) / kPixelsPerUnit});
  back->color = (row + col) % 2 ? eng::Color{0.93f, 0.93f, 0.9f, 1} : eng::Color{0.86f, 0.88f, 0.9f, 1};
  // The low order and the z of 1 keep the backdrop behind the art.
  back->sortingOrder = -1000;
  back->transform().setPosition(ToWorld(left + kCell / 2.0f, top + (kCell + kLabel) / 2.0f, sheetW, sheetH) +
                                eng::Vec3{0, 0, 1});
  Label(label, ToWorld(left + kCell / 2.0f, top + kCell + kLabel / 2.0f - 4, sheetW, sheetH), 14,
        (kCell - 8) / kPixelsPerUnit);
  eng::GameObject* item = build();
  // The cell keeps its backdrop and label when the art can't be built.
  if (!item) return;
  // Measured before the item is moved or scaled, since the formulas below reckon from a root at
  // the origin with scale 1. An item 3.12 wide and 1.56 high gets min(0.5, 1) = 0.5; the 1e-4
  // floor prevents a division by zero.
  eng::LocalRect b = WorldBounds(item);
  float room = (kCell - 2 * kPad) / kPixelsPerUnit;
  float scale = std::min(room / std::max(1e-4f, b.x1 - b.x0), room / std::max(1e-4f, b.y1 - b.y0));
  eng::Vec3 centre = ToWorld(left + kCell / 2.0f, top + kCell / 2.0f, sheetW, sheetH);
  // The picture's middle (not its pivot) goes to the cell's middle.
  item->transform().setPosition(centre - eng::Vec3{(b.x0 + b.x1) / 2 * scale, (b.y0 + b.y1) / 2 * scale, 0});
  item->transform().setLocalScale({scale, scale, 1});
}

eng::GameObject* SpriteItem(const std::string& path) {
  eng::SpritePtr sprite = eng::Sprite::Load(path);
  if (!sprite) return nullptr;
  auto* r = eng::GameObject::Create(path)->AddComponent<eng::SpriteRenderer>();
  r->sprite = sprite;
  return &r->gameObject();
}

}  // namespace

int SaveGallery(const std::string& file) {
  std::vector<std::string> rigs = RigPaths();
  std::vector<std::string> paths = SpritePaths();
  size_t cells = rigs.size() + paths.size();
  int columns = Columns(cells);
  // Rounded up: 20 cells in 5 columns give (20 + 4) / 5 = 4 rows. With no cells one empty row
  // remains.
  int rows = std::max(1, int(cells + size_t(columns) - 1) / columns);
  int w = columns * kCell, h = kHeader + rows * (kCell + kLabel);
  eng::Engine engine;
  eng::Screen::SetSize(w, h);
  // Declared after the engine and so destroyed before it.
  eng::Offscreen screen(w, h);
  if (!screen.ok()) return 1;
  auto* camera = eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
  // Half the sheet's height in units, so one sheet pixel falls on one image pixel.
  camera->orthographicSize = float(h) / 2 / kPixelsPerUnit;
  camera->transform().setPosition({0, 0, -10});
  camera->background = {1, 1, 1, 1};

  SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(white, nullptr, 0xFFFFFFFF);
  // One white sprite serves the cells, and each tints its own renderer.
  eng::SpritePtr backdrop =
      eng::Sprite::Create(eng::Texture::FromSurface(white, "gallery"), {0.5f, 0.5f}, eng::SpriteBorder{2, 2, 2, 2}, 8);
  SDL_FreeSurface(white);
  std::string title =
      std::to_string(rigs.size()) + " figures and " + std::to_string(paths.size()) + " sprites under Game/";
  // Without pictures the sheet is still saved, and its title names the resource folder that was
  // searched.
  if (paths.empty()) title = "no sprites under Game/ in " + eng::Resources::Root().string();
  Label(title, ToWorld(w / 2.0f, kHeader / 2.0f, w, h), 24, (w - 20) / kPixelsPerUnit);
  // Assembled figures first (every patient in both rooms, every tool), then every single picture.
  int index = 0;
  // substr(5) cuts off "Game/", with which the gathered paths begin; `index` runs on into the
  // second loop, so the sprites follow the figures in the grid.
  for (const std::string& rig : rigs)
    Cell(
        rig.substr(5), [&rig] { return eng::Rig::Build(rig); }, index++, columns, w, h, backdrop);
  for (const std::string& path : paths)
    Cell(
        path.substr(5), [&path] { return SpriteItem(path); }, index++, columns, w, h, backdrop);

  eng::RenderPass::DrawFrame();
  if (!eng::Graphics::SavePng(file)) return 1;
  eng::Log::Info("gallery: " + title + " in " + file);
  return 0;
}

}  // namespace app
