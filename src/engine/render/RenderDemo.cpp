/*
 * Builds a sample scene with sprites, text, a masked bar, a line, particles, an animated figure
 * and a second camera under one root object. Build creates the root and the driver first; the
 * helpers then add their parts, and some store pointers to them in the driver. From then on the
 * driver's Update changes those parts frame by frame. It holds plain pointers, does not own the
 * parts and skips the ones left null.
 */
#include "engine/render/RenderDemo.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rig.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"

namespace eng {
namespace {

// Moves what changes: the bar fills and drains, the figure cheers, the burst repeats.
class DemoDriver : public Component {
 public:
  SpriteMask* mask = nullptr;
  Animator* figure = nullptr;
  GameObject* burst = nullptr;
  Camera* viewsCamera = nullptr;
  GameObject* badge = nullptr;
  void Update() override {
    // The badge keeps to the top-right corner in either orientation.
    if (badge && viewsCamera)
      badge->transform().setPosition(
          {viewsCamera->xRight() - 0.45f, viewsCamera->transform().position().y + 0.86f, -20});
    float t = float(Time::time());
    // Sine takes the bracket from 0.05 to 0.95, so the cut-off swings between 0.95 and 0.05 and
    // reaches neither 0 nor 1.
    if (mask) mask->alphaCutoff = 1 - (0.5f + 0.45f * std::sin(t * 1.3f));
    cheer_ += Time::deltaTime();
    // The timer restarts from zero, so frame time past 3 seconds is dropped and cheers come at
    // least 3 seconds apart.
    if (cheer_ >= 3) {
      cheer_ = 0;
      if (figure) figure->SetTrigger("Happy");
      if (burst) {
        // The particle system switches its object off after the last particle dies, so the object
        // is turned on again before Play.
        burst->SetActive(true);
        burst->GetComponent<ParticleSystem>()->Play();
      }
    }
  }

 private:
  float cheer_ = 0;
};

// The pose is relative to the parent; rot turns about z in degrees, and scale leaves z at 1 so
// that child depths are not stretched.
GameObject* Make(const char* name, GameObject* parent, Vec3 pos, float rot = 0, float scale = 1) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().setLocalPosition(pos);
  o->transform().setLocalEulerAngles({0, 0, rot});
  o->transform().setLocalScale({scale, scale, 1});
  return o;
}

SpriteRenderer* AddSprite(GameObject* o, const char* path, int order = 0, Color tint = {}) {
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = Sprite::Load(path);
  r->sortingOrder = order;
  r->color = tint;
  return r;
}

// Order 50 is above the orders given to sprites and particles here, the highest being 30, so
// labels are drawn over them.
Text* AddText(GameObject* o, const char* text, int size, float charSize, Color color) {
  auto* t = o->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->characterSize = charSize;
  t->color = color;
  t->sortingOrder = 50;
  return t;
}

void BuildSprites(GameObject* root) {
  // Plain, tinted with alpha, flipped both ways, rotated.
  AddSprite(Make("Arrow", root, {-1.5f, 0.78f, 0}, 0, 0.7f), "Demo/Arrow");
  AddSprite(Make("ArrowTinted", root, {-1.1f, 0.78f, 0}, 0, 0.7f), "Demo/Arrow", 0, {1, 0.3f, 0.3f, 0.5f});
  AddSprite(Make("ArrowFlipX", root, {-0.7f, 0.78f, 0}, 0, 0.7f), "Demo/Arrow")->flipX = true;
  AddSprite(Make("ArrowFlipY", root, {-0.3f, 0.78f, 0}, 0, 0.7f), "Demo/Arrow")->flipY = true;
  AddSprite(Make("ArrowTurned", root, {0.1f, 0.76f, 0}, 30, 0.7f), "Demo/Arrow");
  AddSprite(Make("StarBig", root, {0.55f, 0.74f, 0}, 0, 1.2f), "Demo/Star");
  // Draw order: the red square has the higher sorting order, so it is drawn over
  // the nearer green one; the blue one is nearer than the green, same order.
  AddSprite(Make("OrderRed", root, {-1.5f, 0.2f, 5}), "Demo/Square", 2, {0.9f, 0.3f, 0.3f, 1});
  // The main camera stands at z -10, so smaller z is nearer: blue at -2, then green at -1, then
  // red at 5.
  AddSprite(Make("OrderGreen", root, {-1.38f, 0.11f, -1}), "Demo/Square", 1, {0.3f, 0.8f, 0.4f, 1});
  AddSprite(Make("OrderBlue", root, {-1.26f, 0.02f, -2}), "Demo/Square", 1, {0.3f, 0.5f, 0.95f, 1});
}

void BuildPanel(GameObject* root) {
  GameObject* panel = Make("Panel", root, {-0.2f, 0.08f, 1});
  AddSprite(panel, "Demo/Panel")->SetSlicedSize({1.4f, 0.58f});
  Text* title = AddText(Make("Title", panel, {0, 0.16f, -0.1f}), "Toothy Zoo · Привет · Γειά", 48, 0.015f,
                        {0.35f, 0.23f, 0.16f, 1});
  title->style = FontStyle::Bold;
  Text* block = AddText(Make("Block", panel, {-0.56f, 0.06f, -0.1f}),
                        "A wrapped block of text breaks its lines at spaces and reports its height.", 32, 0.017f,
                        {0.2f, 0.2f, 0.3f, 1});
  block->anchor = TextAnchor::UpperLeft;
  block->alignment = TextAlignment::Left;
  // The block starts at x -0.56, so a width of 1.12 ends at 0.56, leaving 0.14 on either side of
  // the 1.4 wide panel.
  block->wrapWidth = 1.12f;
}

void BuildBar(GameObject* root, DemoDriver* driver) {
  GameObject* bar = Make("Bar", root, {1.5f, -0.75f, 0});
  AddSprite(bar, "Demo/BarFrame", 20);
  GameObject* fill = Make("Fill", bar, {0, 0.03f, -0.01f});
  SpriteRenderer* r = AddSprite(fill, "Demo/BarFill", 21);
  // Same offset as the fill, so that the mask's shape lies over it.
  GameObject* maskObject = Make("Mask", bar, {0, 0.03f, 0});
  auto* mask = maskObject->AddComponent<SpriteMask>();
  mask->sprite = Sprite::Load("Demo/BarMask");
  mask->alphaCutoff = 0.5f;
  // The renderer and the driver share this mask: changing its cut-off in Update changes how much
  // of the fill shows.
  r->mask = mask;
  driver->mask = mask;
}

void BuildLineAndParticles(GameObject* root, DemoDriver* driver) {
  auto* line = Make("Line", root, {0, 0, 0})->AddComponent<LineRenderer>();
  line->positions = {
      {-1.6f, -0.85f, 0}, {-1.3f, -0.55f, 0}, {-1.0f, -0.85f, 0}, {-0.7f, -0.55f, 0}, {-0.4f, -0.85f, 0}};
  line->width = 0.035f;
  line->color = {0.85f, 0.25f, 0.55f, 1};

  auto* sparks = Make("Sparks", root, {0.2f, -0.9f, 0})->AddComponent<ParticleSystem>();
  sparks->SetParams(ParticleParams::Load("Demo/Sparks"));
  sparks->sortingOrder = 30;
  sparks->Play();

  GameObject* burst = Make("Burst", root, {0.95f, 0.05f, -1});
  auto* b = burst->AddComponent<ParticleSystem>();
  b->SetParams(ParticleParams::Load("Demo/Burst"));
  b->sortingOrder = 30;
  b->Play();
  driver->burst = burst;
}

void BuildFigure(GameObject* root, DemoDriver* driver) {
  GameObject* figure = Rig::Build("Demo/Figure", root);
  // Without a figure the driver's pointer stays null, which its Update checks, and the rest of the
  // demo is still built.
  if (!figure) return;
  figure->transform().setLocalPosition({0.95f, -0.55f, 0});
  figure->transform().setLocalScale({0.7f, 0.7f, 1});
  auto* animator = figure->AddComponent<Animator>();
  animator->SetController("Demo/Figure");
  driver->figure = animator;
}

// The views-style rig: far from the game, its own camera drawn over the game's.
void BuildViews(GameObject* root, DemoDriver* driver) {
  GameObject* rig = Make("Views", root, {20, 20, -20});
  auto* cam = Make("ViewsCamera", rig, {0, 0, -10})->AddComponent<Camera>();
  cam->depth = 1;
  // Clearing here would wipe the picture the main camera has already drawn.
  cam->clear = false;
  // xRight is a world coordinate and the rig stands at x 20, hence the subtraction: an edge at 22
  // gives a local x of 1.55, which is 21.55 in the world, the same place Update works out.
  GameObject* badge = Make("Badge", rig, {cam->xRight() - 20 - 0.45f, 0.86f, 0});
  AddSprite(badge, "Demo/Panel", 0, {0.85f, 0.95f, 1, 0.9f})->SetSlicedSize({0.7f, 0.22f});
  AddText(Make("Label", badge, {0, 0, -0.1f}), "Views camera", 36, 0.013f, {0.15f, 0.3f, 0.6f, 1});
  driver->viewsCamera = cam;
  driver->badge = badge;
}

}  // namespace

GameObject* RenderDemo::Build() {
  World::BuildScope scope(World::Current());
  GameObject* root = GameObject::Create("RenderDemo");
  auto* cam = Make("MainCamera", root, {0, 0, -10})->AddComponent<Camera>();
  cam->background = {1.0f, 0.93f, 0.8f, 1};
  auto* driver = root->AddComponent<DemoDriver>();
  BuildSprites(root);
  BuildPanel(root);
  BuildBar(root, driver);
  BuildLineAndParticles(root, driver);
  BuildFigure(root, driver);
  BuildViews(root, driver);
  return root;
}

}  // namespace eng
