#include "sdk/Views/TambroViewsTemplate.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "sdk/Ads/Inspector/AdInspector.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/Screens/ParentControlButton.h"
#include "sdk/Views/Screens/ViewAdInspector.h"
#include "sdk/Views/Screens/ViewAppQuitTry.h"
#include "sdk/Views/Screens/ViewParentControl.h"
#include "sdk/Views/Scroll.h"
#include "sdk/Views/SdkFader.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewResources.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace {
using Json = nlohmann::json;

eng::Curve CurveOf(const Json& keys) {
  eng::Curve curve;
  for (const Json& k : keys) curve.AddKey(k.at(0).get<float>(), k.at(1).get<float>());
  return curve;
}

eng::Color ColorOf(const Json& c) {
  return {c.at(0).get<float>(), c.at(1).get<float>(), c.at(2).get<float>(), c.at(3).get<float>()};
}

eng::GameObject* Child(const char* name, eng::GameObject* parent, float z) {
  eng::GameObject* go = eng::GameObject::Create(name, parent);
  go->transform().setLocalPosition({0, 0, z});
  return go;
}

eng::SpriteRenderer* Sheet(eng::GameObject* go, int order, eng::Color color) {
  auto* sprite = go->AddComponent<eng::SpriteRenderer>();
  sprite->sortingOrder = order;
  sprite->color = color;
  return sprite;
}

eng::Text* Line(eng::GameObject* go, const Json& view, int order, eng::Color color, eng::TextAnchor anchor) {
  auto* text = go->AddComponent<eng::Text>();
  text->font = view.at("font").get<std::string>();
  text->characterSize = view.at("characterSize").get<float>();
  text->sortingOrder = order;
  text->color = color;
  text->anchor = anchor;
  text->alignment = anchor == eng::TextAnchor::MiddleRight ? eng::TextAlignment::Right : eng::TextAlignment::Left;
  return text;
}

void BuildCamera(eng::GameObject* root, TambroViews* views, const Json& t) {
  auto* camera = root->AddComponent<eng::Camera>();
  camera->orthographicSize = t.at("orthographicSize").get<float>();
  camera->depth = t.at("depth").get<float>();
  camera->nearClip = t.at("nearClip").get<float>();
  camera->farClip = t.at("farClip").get<float>();
  camera->clear = false;  // drawn over the game's camera, never the main one
  views->mc_camera = camera;
}

SdkFader* BuildFader(eng::GameObject* root, const Json& t) {
  eng::GameObject* go = Child("Fader", root, t.at("z").get<float>());
  auto* fader = go->AddComponent<SdkFader>();
  fader->mh_sprite = Sheet(go, t.at("order").get<int>(), {0, 0, 0, 0});
  fader->mh_boxCollider = go->AddComponent<eng::BoxCollider2D>();
  fader->mac_color = CurveOf(t.at("color"));
  return fader;
}

template <class B = AButton>
B* BuildButton(eng::GameObject* view, const Json& v, const Json& b, int order) {
  eng::GameObject* go = Child(b.at("name").get<std::string>().c_str(), view, -0.1f);
  auto* button = go->AddComponent<B>();
  button->me_button = static_cast<EButton::E>(b.at("role").get<int>());
  button->m_clickScaleHeight = v.at("clickScaleHeight").get<float>();
  button->m_targetName = b.at("name").get<std::string>();
  button->mh_text = Line(go, v, order + 2, ColorOf(b.at("color")), eng::TextAnchor::MiddleRight);
  button->mh_boxCollider = go->AddComponent<eng::BoxCollider2D>();
  return button;
}

ViewAppQuitTry* BuildAppQuitTry(eng::GameObject* layer, const Json& v) {
  eng::GameObject* go = Child("ViewAppQuitTry", layer, v.at("z").get<float>());
  auto* view = go->AddComponent<ViewAppQuitTry>();
  view->m_keyCategory = v.at("category").get<std::string>();
  view->m_targetName = v.at("target").get<std::string>();
  int order = v.at("order").get<int>();
  view->mh_spRenBg = Sheet(Child("Panel", go, 0), order, ColorOf(v.at("panelColor")));
  view->mh_textTitle1 =
      Line(Child("Title1", go, -0.1f), v, order + 1, ColorOf(v.at("titleColor")), eng::TextAnchor::MiddleLeft);
  view->mh_textTitle2 =
      Line(Child("Title2", go, -0.1f), v, order + 1, ColorOf(v.at("title2Color")), eng::TextAnchor::MiddleLeft);
  for (const Json& b : v.at("buttons")) {
    AButton* button = BuildButton(go, v, b, order);
    (button->me_button == EButton::_QUIT ? view->mh_butQuit : view->mh_butLaiter) = button;
  }
  return view;
}

// A gate button: its background under its centred text.
ParentControlButton* BuildGateButton(eng::GameObject* parent, const Json& v, const char* name, EButton::E role,
                                     const char* color, int order) {
  Json b = {{"name", name}, {"role", int(role)}, {"color", v.at(color)}};
  auto* button = BuildButton<ParentControlButton>(parent, v, b, order);
  button->mh_spRen = Sheet(&button->gameObject(), order + 1, {1, 1, 1, 1});
  button->mh_text->anchor = eng::TextAnchor::MiddleCenter;
  button->mh_text->alignment = eng::TextAlignment::Center;
  return button;
}

eng::Text* CentredLine(eng::GameObject* parent, const char* name, const Json& v, float x, float y, int font, int order,
                       const char* color) {
  eng::GameObject* go = Child(name, parent, -0.1f);
  go->transform().setLocalPosition({x, y, -0.1f});
  eng::Text* text = Line(go, v, order, ColorOf(v.at(color)), eng::TextAnchor::MiddleCenter);
  text->alignment = eng::TextAlignment::Center;
  text->fontSize = font;
  return text;
}

// Panel units: a 2 x 1.5 frame; the sum across the middle, the buttons below it.
ViewParentControl* BuildParentControl(eng::GameObject* layer, const Json& v) {
  eng::GameObject* go = Child("ViewParentControl", layer, v.at("z").get<float>());
  auto* view = go->AddComponent<ViewParentControl>();
  view->m_keyCategory = v.at("category").get<std::string>();
  view->m_targetName = v.at("target").get<std::string>();
  view->mac_hideng = CurveOf(v.at("hideng"));
  view->mac_scaleHit = CurveOf(v.at("scaleHit"));
  int order = v.at("order").get<int>();
  eng::GameObject* dimmer = Child("Fon", go, 0);
  view->mc_spRenFon = Sheet(dimmer, order, ColorOf(v.at("dimmerColor")));
  view->mh_collider = dimmer->AddComponent<eng::BoxCollider2D>();
  eng::GameObject* panel = Child("Panel", go, -0.1f);
  view->mh_trans = &panel->transform();
  eng::GameObject* scale = Child("Scale", panel, 0);
  view->mh_transScale = &scale->transform();
  view->mc_spRenFrameBg = Sheet(Child("FrameBg", scale, 0), order + 1, ColorOf(v.at("frameColor")));
  view->mh_textTitle1 = CentredLine(scale, "Title1", v, 0, 0.56f, 100, order + 2, "titleColor");
  view->mh_textTitle2 = CentredLine(scale, "Title2", v, 0, 0.38f, 64, order + 2, "title2Color");
  eng::GameObject* numbers = Child("Numbers", scale, 0);
  numbers->transform().setLocalPosition({0, 0.08f, 0});
  view->mh_transNumbers = &numbers->transform();
  view->mh_textNumber_1 = CentredLine(numbers, "Number1", v, -0.6f, 0, 170, order + 2, "numberColor");
  CentredLine(numbers, "Plus", v, -0.3f, 0, 170, order + 2, "numberColor")->text = "+";
  view->mh_textNumber_2 = CentredLine(numbers, "Number2", v, 0, 0, 170, order + 2, "numberColor");
  CentredLine(numbers, "Equals", v, 0.3f, 0, 170, order + 2, "numberColor")->text = "=";
  view->mh_textNumber_answer = CentredLine(numbers, "Answer", v, 0.6f, 0, 170, order + 2, "numberColor");
  static const char* kNames[] = {"0", "1", "2"};
  for (int i = 0; i < 3; ++i) {
    ParentControlButton* b = BuildGateButton(scale, v, kNames[i], EButton::_YES, "buttonTextColor", order + 1);
    b->transform().setLocalPosition({-0.6f + 0.6f * float(i), -0.42f, -0.1f});
    b->mh_text->fontSize = 130;
    view->ml_butParentControl[i] = b;
  }
  ParentControlButton* close = BuildGateButton(scale, v, "close", EButton::_QUIT, "closeColor", order + 1);
  close->transform().setLocalPosition({0.86f, 0.61f, -0.1f});
  view->mc_butClosed = close;
  return view;
}

// Over everything, the fader included: a screen-wide box, a title and its close button, the kinds' texts in a scroll.
ViewAdInspector* BuildAdInspector(eng::GameObject* root, const Json& v) {
  eng::GameObject* go = Child("ViewAdInspector", root, v.at("z").get<float>());
  auto* view = go->AddComponent<ViewAdInspector>();
  view->m_targetName = v.at("target").get<std::string>();
  int order = v.at("order").get<int>();
  eng::GameObject* bg = Child("Bg", go, 0);
  view->mh_spRenBg = Sheet(bg, order, ColorOf(v.at("bgColor")));
  view->mh_collider = bg->AddComponent<eng::BoxCollider2D>();
  // The list scrolls under the header: the header's strip covers what passes it.
  view->mh_spRenHeader = Sheet(Child("Header", go, -0.2f), order + 2, ColorOf(v.at("headerColor")));
  view->mh_textTitle =
      Line(Child("Title", go, -0.3f), v, order + 3, ColorOf(v.at("titleColor")), eng::TextAnchor::MiddleLeft);
  view->mh_butClose =
      BuildButton(go, v, {{"name", "close"}, {"role", int(EButton::_QUIT)}, {"color", v.at("closeColor")}}, order + 1);
  view->mh_butClose->transform().setLocalPosition({0, 0, -0.3f});
  eng::GameObject* list = Child("List", go, -0.1f);
  auto* scroll = list->AddComponent<Scroll>();
  scroll->mh_colliderScroll = list->AddComponent<eng::BoxCollider2D>();
  scroll->mh_transOwner = &go->transform();
  eng::GameObject* content = Child("Content", list, 0);
  scroll->mh_transParentPoint = &content->transform();
  scroll->mh_transPointTopLeft = &Child("Top", content, 0)->transform();
  scroll->mh_transPointBottonRight = &Child("End", content, 0)->transform();
  view->mc_scroll = scroll;
  for (eng::Text*& text : view->mh_textKinds)
    text = Line(Child("Kind", content, -0.1f), v, order + 1, ColorOf(v.at("textColor")), eng::TextAnchor::UpperLeft);
  view->Init();
  return view;
}

ViewsFullScreens* BuildFullScreens(eng::GameObject* root, const Json& t, const Json& all) {
  eng::GameObject* go = Child("ViewsFullScreens", root, t.at("z").get<float>());
  auto* layer = go->AddComponent<ViewsFullScreens>();
  layer->mh_spRenBackground = Sheet(go, t.at("order").get<int>(), {0, 0, 0, 1});
  layer->mh_collider_2D = go->AddComponent<eng::BoxCollider2D>();
  layer->mh_collider_3D = go->AddComponent<eng::BoxCollider>();
  layer->mc_viewAppQuitTry = BuildAppQuitTry(go, all.at("appQuitTry"));
  layer->mc_viewParentControl = BuildParentControl(go, all.at("parentControl"));
  return layer;
}
}  // namespace

TambroViews* TambroViewsTemplate::Instantiate(const std::string& path, eng::Vec3 position) {
  auto text = eng::Resources::LoadText(path);
  if (!text) return nullptr;
  Json t = Json::parse(*text, nullptr, false);
  if (t.is_discarded() || !t.is_object()) {
    eng::Log::Error("TambroViews: template " + path + " is not a JSON object");
    return nullptr;
  }
  eng::GameObject* root = eng::GameObject::Create("TambroViews");
  try {
    root->transform().setPosition(position);
    auto* views = root->AddComponent<TambroViews>();
    BuildCamera(root, views, t.at("camera"));
    views->mac_buttonClick = CurveOf(t.at("buttonClick"));
    views->mac_lerpScroll = CurveOf(t.at("lerpScroll"));
    views->mc_viewResources = std::make_unique<ViewResources>(t.at("textures").get<ViewResources::TexturePaths>());
    views->mc_fader = BuildFader(root, t.at("fader"));
    views->mc_viewsFullScreens = BuildFullScreens(root, t.at("fullScreens"), t);
    if (AdInspector::_isEnabled()) BuildAdInspector(root, t.at("adInspector"));
    return views;
  } catch (const Json::exception& e) {
    eng::Log::Error("TambroViews: template " + path + ": " + e.what());
    eng::GameObject::Destroy(root);
    return nullptr;
  }
}
