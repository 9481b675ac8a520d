/*
 * Builds the game scene in an engine of its own and photographs every patient twice through the
 * main camera, into one PNG grid. SavePlacesSheet looks up the scene's controllers once, passes
 * them on in a Scene and calls DrawPatient for each character. DrawPatient places the problems,
 * then for each of the two views sets what is visible, outlines what is active and has Shoot copy
 * the frame into the sheet. That order matters, because outlines are made only for objects active
 * at that moment. All patients share the same controllers, so each turn starts by placing
 * everything again.
 */
#include "app/PlacesSheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <map>
#include <vector>

#include "app/GameScene/Build.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Offscreen.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "game/Character/C_CharacterControllerGame.h"
#include "game/Character/C_CharacterGame.h"
#include "game/Character/E_Character.h"
#include "game/Game/C_Chair.h"
#include "game/Game/Instrument/C_Candy.h"
#include "game/Game/Instrument/C_Instrument.h"
#include "game/Game/Instrument/C_InstrumentController.h"
#include "game/Game/Problem/C_FrameScanerProblem.h"
#include "game/Game/Problem/C_Problem.h"
#include "game/Game/Problem/C_ProblemController.h"
#include "game/Game/Problem/C_ScanerProblem.h"
#include "game/Game/Problem/C_SprayProblem.h"
#include "game/Game/Zub/C_ZubController.h"

namespace app {
namespace {

// One shot is this many pixels; a cell holds the mouth shot and the scan shot side by side.
constexpr int kShotW = 400, kShotH = 300;
constexpr int kColumns = 3;
// What each shot looks at, in world units (the open mouth sits at (0, -0.05)).
constexpr eng::Vec2 kMouthAt{0, -0.05f};
// Half the height the camera sees. At 4:3 this view spans 0.8 by 0.6 units, or 0.002 units per
// pixel.
constexpr float kMouthHalfHeight = 0.3f;
constexpr eng::Vec2 kScanAt{0.5f, 0.15f};
// The view reaches from about x = -0.43 to 1.43 and from y = -0.55 to 0.85, wide enough to take in
// the frame's centre at x = 1.05.
constexpr float kScanHalfHeight = 0.7f;
constexpr eng::Vec3 kFrameBeside{1.05f, 0.15f, -3.0f};  // the close-up frame beside the head
constexpr int kOverEverything = 10000;

eng::Color KindColour(const std::string& cls) {
  static const std::map<std::string, eng::Color> colours = {
      {"C_ScalpelProblem", {0.9f, 0.1f, 0.1f, 1}}, {"C_WaddingProblem", {1.0f, 0.55f, 0.0f, 1}},
      {"C_PinceteProblem", {0.1f, 0.3f, 1.0f, 1}}, {"C_AirToolProblem", {0.0f, 0.8f, 0.9f, 1}},
      {"C_CandyProblem", {0.9f, 0.1f, 0.9f, 1}},   {"C_SmellProblem", {0.2f, 0.7f, 0.1f, 1}},
      {"C_SprayProblem", {0.1f, 0.6f, 0.3f, 1}},   {"C_ScanerProblem", {1.0f, 0.9f, 0.0f, 1}}};
  // A class without an entry gets a slightly transparent white, so its problems are still
  // outlined.
  auto it = colours.find(cls);
  return it != colours.end() ? it->second : eng::Color{1, 1, 1, 0.8f};
}

// The hit area of `p` as a closed line over everything.
void Outline(const C_Problem& p, eng::GameObject* holder) {
  if (!p.mc_collider) return;
  eng::Vec3 c = p.mc_collider->localCenter(), h = p.mc_collider->localHalfSize();
  const eng::Transform& t = p.mc_collider->transform();
  auto* line = eng::GameObject::Create("Outline", holder)->AddComponent<eng::LineRenderer>();
  // The corners go round the box in order, as signs that scale the half size: with centre (0.1, 0)
  // and half size (0.05, 0.02) the first is (0.05, -0.02) and the third (0.15, 0.02).
  // TransformPoint then takes them from the collider's space to the world's.
  for (eng::Vec3 corner : {eng::Vec3{-1, -1, 0}, eng::Vec3{1, -1, 0}, eng::Vec3{1, 1, 0}, eng::Vec3{-1, 1, 0}}) {
    eng::Vec3 w = t.TransformPoint({c.x + corner.x * h.x, c.y + corner.y * h.y, c.z});
    // Depth is flattened to -9, one unit in front of the camera that Shoot puts at -10, whatever
    // depth the collider has.
    line->positions.push_back({w.x, w.y, -9});
  }
  line->loop = true;
  // Three pixels wide in the mouth shot, a little over one in the scan shot.
  line->width = 0.006f;
  line->color = KindColour(p.f_ClassName());
  line->sortingOrder = kOverEverything;
}

// Walks scenario, step and problem in that order and skips empty slots, so the callbacks can take
// a reference. A problem listed more than once is visited more than once.
template <class F>
void ForEachProblem(const C_ProblemController& problems, F&& f) {
  for (const S_ProblemGroup& scenario : problems.s_problem)
    for (const S_Problem& step : scenario.s_problem)
      for (C_Problem* p : step.c_problem)
        if (p) f(*p);
}

bool OnTheScan(const C_Problem& p) {
  return dynamic_cast<const C_ScanerProblem*>(&p) || dynamic_cast<const C_SprayProblem*>(&p);
}

void Label(const std::string& text, eng::Vec2 at, float halfHeight, eng::GameObject* holder) {
  auto* t = eng::GameObject::Create("Label", holder)->AddComponent<eng::Text>();
  t->text = text;
  t->fontSize = 28;
  t->characterSize = 10 * halfHeight * 2 / kShotH;  // one font pixel per shot pixel
  t->anchor = eng::TextAnchor::UpperLeft;
  t->alignment = eng::TextAlignment::Left;
  t->color = {0.15f, 0.1f, 0.05f, 1};
  t->sortingOrder = kOverEverything;
  float aspect = float(kShotW) / kShotH;
  // The upper left corner of the view, slightly inset: for the mouth shot x is 0 - 0.4 + 0.02 =
  // -0.38 and y is -0.05 + 0.3 - 0.01 = 0.24.
  t->transform().setPosition({at.x - halfHeight * aspect + 0.02f, at.y + halfHeight - 0.01f, -9});
}

// Draws the world around `at` and copies it into the sheet at pixel (x, y).
bool Shoot(eng::Camera& camera, eng::Vec2 at, float halfHeight, SDL_Surface* sheet, int x, int y) {
  camera.transform().setPosition({at.x, at.y, -10});
  camera.orthographicSize = halfHeight;
  eng::RenderPass::DrawFrame();
  std::vector<uint32_t> pixels;
  if (!eng::Graphics::ReadPixels({0, 0, kShotW, kShotH}, pixels)) return false;
  // Copied row by row because the sheet steps by its pitch in bytes, while the shot's rows lie end
  // to end. Nothing is clipped, so the caller must keep the whole shot inside the sheet.
  for (int row = 0; row < kShotH; ++row)
    std::memcpy(static_cast<uint8_t*>(sheet->pixels) + (y + row) * sheet->pitch + x * 4,
                pixels.data() + size_t(row) * kShotW, size_t(kShotW) * 4);
  return true;
}

// Borrowed pointers into the scene, which the engine must outlive. SavePlacesSheet checks that
// none is null before passing them on, so the helpers use them unchecked.
struct Scene {
  eng::Camera* camera = nullptr;
  C_CharacterControllerGame* figures = nullptr;
  C_ZubController* teeth = nullptr;
  C_ProblemController* problems = nullptr;
  C_InstrumentController* tools = nullptr;
};

// Every scenario's problems placed on patient `e` at once, the hidden ones shown.
void PlaceAll(const Scene& s, E_Character e) {
  s.figures->f_InitCharacter();
  s.figures->f_ChoiseCharacter(e);
  // From here on c_usedCharacter is taken to be the patient just chosen, so the choice has to come
  // first.
  s.figures->c_usedCharacter->f_Activ();
  s.figures->f_OpenMouts(true);
  // The open mouth without waiting for the animator.
  std::string name = E_CharacterName(e);
  if (eng::GameObject* mouth = s.figures->c_usedCharacter->gameObject().FindChild("Body/Head/Mouth"))
    if (auto* sr = mouth->GetComponent<eng::SpriteRenderer>())
      sr->sprite = eng::Sprite::Load("Game/Characters/" + name + "/Game/MouthOpen");
  s.problems->f_Init();
  for (int k = 0; k < static_cast<int>(s.problems->s_problem.size()); ++k) {
    s.teeth->f_Init();
    s.problems->f_ActivGroupProblem(k);
  }
  // Tools that lay their problems when their step comes (the candy on the tongue).
  for (const S_InstrumentGroupProblem& scenario : s.tools->s_groupInstrument)
    for (const S_InstrumentGroup& step : scenario.s_group)
      for (C_Instrument* tool : step.c_instruments)
        if (auto* candy = dynamic_cast<C_Candy*>(tool)) candy->f_ActivInstrument();
  ForEachProblem(*s.problems, [](C_Problem& p) {
    p.gameObject().SetActive(true);
    if (p.f_ClassName() == "C_WaddingProblem") p.transform().setLocalScale({1, 1, 1});  // grown in
  });
}

// Problems fall into three groups. Scanner problems show only in the scan view, and those in the
// mouth only in the other one. Spray problems pass OnTheScan but not the first cast, so neither
// branch touches them: they stay active from PlaceAll and appear only while their parents are
// active.
void ShowScan(const Scene& s, bool show) {
  ForEachProblem(*s.problems, [show](C_Problem& p) {
    if (auto* scan = dynamic_cast<C_ScanerProblem*>(&p)) {
      for (eng::SpriteRenderer* sr : {scan->s_info.ms_srBody, scan->s_info.ms_srHead})
        if (sr) sr->enabled = show;
      p.gameObject().SetActive(show);
    } else if (!OnTheScan(p)) {
      p.gameObject().SetActive(!show);
    }
  });
  if (C_FrameScanerProblem* frame = C_FrameScanerProblem::_get) {
    frame->gameObject().SetActive(show);
    frame->transform().setPosition(kFrameBeside);
    frame->transform().setLocalScale({1, 1, 1});
  }
}

void OutlineShown(const Scene& s, eng::GameObject* holder) {
  ForEachProblem(*s.problems, [holder](C_Problem& p) {
    // A problem can be active itself and still be hidden by an inactive parent, so its own flag
    // would not be enough.
    if (p.gameObject().activeInHierarchy()) Outline(p, holder);
  });
}

void DrawPatient(const Scene& s, E_Character e, SDL_Surface* sheet, int x, int y) {
  PlaceAll(s, e);
  eng::GameObject* marks = eng::GameObject::Create("Marks");
  ShowScan(s, false);
  OutlineShown(s, marks);
  Label(E_CharacterName(e), kMouthAt, kMouthHalfHeight, marks);
  Shoot(*s.camera, kMouthAt, kMouthHalfHeight, sheet, x, y);
  // Hidden before the next shot, which would otherwise show this view's outlines and label as
  // well.
  marks->SetActive(false);
  marks = eng::GameObject::Create("Marks");
  ShowScan(s, true);
  OutlineShown(s, marks);
  Shoot(*s.camera, kScanAt, kScanHalfHeight, sheet, x + kShotW, y);
  marks->SetActive(false);
}

}  // namespace

int SavePlacesSheet(const std::string& file) {
  eng::Engine engine;
  eng::Screen::SetSize(kShotW, kShotH);
  eng::Offscreen screen(kShotW, kShotH);
  if (!screen.ok()) return 1;
  scene::BuildGameScene();
  Scene s;
  s.camera = eng::Camera::main();
  eng::GameObject* figures = eng::GameObject::Find("Characters");
  eng::GameObject* teeth = eng::GameObject::Find("Teeth");
  eng::GameObject* problems = eng::GameObject::Find("Problems");
  eng::GameObject* tools = eng::GameObject::Find("Instruments");
  s.figures = figures ? figures->GetComponent<C_CharacterControllerGame>() : nullptr;
  s.teeth = teeth ? teeth->GetComponent<C_ZubController>() : nullptr;
  s.problems = problems ? problems->GetComponent<C_ProblemController>() : nullptr;
  s.tools = tools ? tools->GetComponent<C_InstrumentController>() : nullptr;
  if (!s.camera || !s.figures || !s.teeth || !s.problems || !s.tools) {
    eng::Log::Error("places: the game scene lacks its camera, figures, teeth, problems or tools");
    return 1;
  }
  // Only the treatment room, uncovered, as when a treatment runs.
  for (const char* other : {"ChoiseCharacter", "Fader", "UI", "Progress", "Tray", "Plate"})
    if (eng::GameObject* go = eng::GameObject::Find(other)) go->SetActive(false);
  if (eng::GameObject* go = eng::GameObject::Find("Chair"))
    if (auto* chair = go->GetComponent<C_Chair>()) {
      const S_PosChair& work = chair->c_pos[1];
      chair->f_SetPos(work.m_posY, work.m_scale, work.m_posYTable, work.m_scaleTable);
    }
  if (eng::GameObject* room = eng::GameObject::Find("Game")) room->SetActive(true);
  s.figures->f_Init();
  s.teeth->f_Init();  // registers the teeth, which the choice of a patient lays out
  // Rounds up, so a partly filled last row still gets its space: 7 patients would need (7 + 2) / 3
  // = 3 rows.
  int rows = (kCharacterCount + kColumns - 1) / kColumns;
  SDL_Surface* sheet =
      SDL_CreateRGBSurfaceWithFormat(0, kColumns * 2 * kShotW, rows * kShotH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!sheet) return 1;
  SDL_FillRect(sheet, nullptr, 0xFFFFFFFF);
  // Patient 4, for example, goes to column 1 of row 1, at pixel (800, 300).
  for (int e = 0; e < kCharacterCount; ++e)
    DrawPatient(s, static_cast<E_Character>(e), sheet, (e % kColumns) * 2 * kShotW, (e / kColumns) * kShotH);
  // Dropping the alpha channel keeps the PNG opaque even where the render was not. SDL_FreeSurface
  // accepts null, so a failed conversion needs no branch of its own.
  SDL_Surface* opaque = SDL_ConvertSurfaceFormat(sheet, SDL_PIXELFORMAT_RGB24, 0);
  bool ok = opaque && IMG_SavePNG(opaque, file.c_str()) == 0;
  SDL_FreeSurface(opaque);
  SDL_FreeSurface(sheet);
  if (!ok) {
    eng::Log::Error("places: cannot save " + file + ": " + SDL_GetError());
    return 1;
  }
  eng::Log::Info("places: " + std::to_string(kCharacterCount) + " patients in " + file);
  return 0;
}

}  // namespace app
