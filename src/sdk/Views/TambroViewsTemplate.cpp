/*
 * Builds the SDK's tree of views from one JSON template. Instantiate parses the text, makes the
 * root and calls a Build function for each section; these create child objects, add components and
 * store the pointers in the fields of the view they return. Small helpers for children, sprites,
 * texts and buttons carry the shared rules for depth and sorting order. Most positions and sizes
 * are left to the views' own layouts. Template values are read with at(), so a missing key throws
 * a JSON exception, and Instantiate answers it by destroying the half-built root.
 */
#include "sdk/Views/TambroViewsTemplate.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"
#include "sdk/Ads/Inspector/AdInspector.h"
#include "sdk/Views/Screens/AdUnits/ViewBanner.h"
#include "sdk/Views/Screens/AdUnits/ViewBannerFon.h"
#include "sdk/Views/Screens/AdUnits/ViewInterstitial.h"
#include "sdk/Views/Screens/AdUnits/ViewReward.h"
#include "sdk/Views/Screens/Common/AButton.h"
#include "sdk/Views/Screens/Common/Button.h"
#include "sdk/Views/Screens/Common/ButtonTextLine.h"
#include "sdk/Views/Screens/GameTop/ButtonGameListItem.h"
#include "sdk/Views/Screens/GameTop/GameTopListItem.h"
#include "sdk/Views/Screens/GameTop/ViewGameList.h"
#include "sdk/Views/Screens/GameTop/ViewGameTop.h"
#include "sdk/Views/Screens/LanguagesButton.h"
#include "sdk/Views/Screens/ParentControlButton.h"
#include "sdk/Views/Screens/Rate/ViewRateApp.h"
#include "sdk/Views/Screens/Settings/ButtonSettingSwitch.h"
#include "sdk/Views/Screens/Settings/SubViewSettingLegal.h"
#include "sdk/Views/Screens/Settings/SubViewSettingMain.h"
#include "sdk/Views/Screens/Settings/SubViewSettingSupport.h"
#include "sdk/Views/Screens/Settings/ViewSettings.h"
#include "sdk/Views/Screens/ViewAdInspector.h"
#include "sdk/Views/Screens/ViewAppQuitTry.h"
#include "sdk/Views/Screens/ViewLanguages.h"
#include "sdk/Views/Screens/ViewLegal.h"
#include "sdk/Views/Screens/ViewLegalBody.h"
#include "sdk/Views/Screens/ViewParentControl.h"
#include "sdk/Views/Scroll.h"
#include "sdk/Views/SdkFader.h"
#include "sdk/Views/TambroViews.h"
#include "sdk/Views/ViewResources.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace {
using Json = nlohmann::json;

// Each key is a [time, value] pair, so [[0, 0], [1, 1]] makes a rising curve. A pair with one
// number throws; an empty list gives a curve without keys.
eng::Curve CurveOf(const Json& keys) {
  eng::Curve curve;
  for (const Json& k : keys) curve.AddKey(k.at(0).get<float>(), k.at(1).get<float>());
  return curve;
}

// Four numbers are required, the last being alpha: [1, 0, 0, 0.5] is half-transparent red, while
// [1, 0, 0] throws at the fourth read.
eng::Color ColorOf(const Json& c) {
  return {c.at(0).get<float>(), c.at(1).get<float>(), c.at(2).get<float>(), c.at(3).get<float>()};
}

// Only depth is given here, x and y stay 0. Throughout the tree parts in front take a lower z than
// those behind them, in step with a higher sorting order.
eng::GameObject* Child(const char* name, eng::GameObject* parent, float z) {
  eng::GameObject* go = eng::GameObject::Create(name, parent);
  go->transform().setLocalPosition({0, 0, z});
  return go;
}

// The picture itself is not set here. White as the colour leaves a picture's own colours as they
// are, which is why pictured parts pass {1, 1, 1, 1}.
eng::SpriteRenderer* Sheet(eng::GameObject* go, int order, eng::Color color) {
  auto* sprite = go->AddComponent<eng::SpriteRenderer>();
  sprite->sortingOrder = order;
  sprite->color = color;
  return sprite;
}

// Font and character size come from the view's section, so each section that has texts needs both
// keys. Alignment follows the anchor only for left and right; callers that want centred text set
// the alignment again afterwards.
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

// The camera sits on the root object itself, which keeps the root in the middle of the picture.
// TambroViews::RecomputeScreenEdge relies on that and on a visible height of 2 units, so
// orthographicSize in the template must keep both true.
void BuildCamera(eng::GameObject* root, TambroViews* views, const Json& t) {
  auto* camera = root->AddComponent<eng::Camera>();
  camera->orthographicSize = t.at("orthographicSize").get<float>();
  camera->depth = t.at("depth").get<float>();
  camera->nearClip = t.at("nearClip").get<float>();
  camera->farClip = t.at("farClip").get<float>();
  camera->clear = false;  // drawn over the game's camera, never the main one
  views->mc_camera = camera;
}

// Sprite and box share one object, so hiding the fader also removes its box from the taps. Their
// size comes later from SetOrientation.
SdkFader* BuildFader(eng::GameObject* root, const Json& t) {
  eng::GameObject* go = Child("Fader", root, t.at("z").get<float>());
  auto* fader = go->AddComponent<SdkFader>();
  fader->mh_sprite = Sheet(go, t.at("order").get<int>(), {0, 0, 0, 0});
  fader->mh_boxCollider = go->AddComponent<eng::BoxCollider2D>();
  // Under the key "color" the fader's section holds a curve of alpha over fade position, not a
  // colour as in the other sections.
  fader->mac_color = CurveOf(t.at("color"));
  return fader;
}

// With `ownLabel` the text is on a child of its own, so that a layout can move it within the button.
template <class B = AButton>
B* BuildButton(eng::GameObject* view, const Json& v, const Json& b, int order, bool ownLabel = false) {
  // The name serves twice: for the object and, below, for the button's entry in the targets line.
  eng::GameObject* go = Child(b.at("name").get<std::string>().c_str(), view, -0.1f);
  auto* button = go->AddComponent<B>();
  // The number is cast unchecked, so the template's roles have to follow the values of EButton::E;
  // renumbering the enum means changing the template too.
  button->me_button = static_cast<EButton::E>(b.at("role").get<int>());
  button->m_clickScaleHeight = v.at("clickScaleHeight").get<float>();
  button->m_targetName = b.at("name").get<std::string>();
  eng::GameObject* label = ownLabel ? Child("Label", go, -0.01f) : go;
  // The text lies two orders above the given one, which leaves room for a face at order or order +
  // 1. Callers count on this offset when they stack parts.
  button->mh_text = Line(label, v, order + 2, ColorOf(b.at("color")), eng::TextAnchor::MiddleRight);
  // The box is only added; its size is left to the button or the layout.
  button->mh_boxCollider = go->AddComponent<eng::BoxCollider2D>();
  return button;
}

// A view of the full-screen layer with its category and its name in the targets line.
template <class V>
V* NewView(eng::GameObject* layer, const Json& v, const char* name) {
  // Section keys "z", "category" and "target" are required for every view made this way. The
  // object's name comes from the code, the name in the targets line from the template.
  eng::GameObject* go = Child(name, layer, v.at("z").get<float>());
  auto* view = go->AddComponent<V>();
  view->m_keyCategory = v.at("category").get<std::string>();
  view->m_targetName = v.at("target").get<std::string>();
  return view;
}

// The panel takes the section's order and the titles the next one. The buttons' texts come out at
// order + 2 by BuildButton's offset.
ViewAppQuitTry* BuildAppQuitTry(eng::GameObject* layer, const Json& v) {
  auto* view = NewView<ViewAppQuitTry>(layer, v, "ViewAppQuitTry");
  eng::GameObject* go = &view->gameObject();
  int order = v.at("order").get<int>();
  view->mh_spRenBg = Sheet(Child("Panel", go, 0), order, ColorOf(v.at("panelColor")));
  view->mh_textTitle1 =
      Line(Child("Title1", go, -0.1f), v, order + 1, ColorOf(v.at("titleColor")), eng::TextAnchor::MiddleLeft);
  view->mh_textTitle2 =
      Line(Child("Title2", go, -0.1f), v, order + 1, ColorOf(v.at("title2Color")), eng::TextAnchor::MiddleLeft);
  // The role picks the field: _QUIT fills mh_butQuit and any other role fills mh_butLaiter. With
  // two entries of the same kind the later one takes the field, so the template should list one of
  // each.
  for (const Json& b : v.at("buttons")) {
    AButton* button = BuildButton(go, v, b, order);
    (button->me_button == EButton::_QUIT ? view->mh_butQuit : view->mh_butLaiter) = button;
  }
  return view;
}

// A button with its background under its centred text.
template <class B>
B* BuildFacedButton(eng::GameObject* parent, const Json& v, const Json& b, int order, bool ownLabel = false) {
  // The face goes at order + 1, just under the text at order + 2. Anchor and alignment replace the
  // right-hand ones BuildButton has set.
  auto* button = BuildButton<B>(parent, v, b, order, ownLabel);
  button->mh_spRen = Sheet(&button->gameObject(), order + 1, {1, 1, 1, 1});
  button->mh_text->anchor = eng::TextAnchor::MiddleCenter;
  button->mh_text->alignment = eng::TextAlignment::Center;
  return button;
}

// Makes a small JSON entry in memory, so that a button fixed in code goes through the same path as
// one from the template. The color argument is the name of a key in the view's section, not a
// colour.
ParentControlButton* BuildGateButton(eng::GameObject* parent, const Json& v, const char* name, EButton::E role,
                                     const char* color, int order) {
  Json b = {{"name", name}, {"role", int(role)}, {"color", v.at(color)}};
  return BuildFacedButton<ParentControlButton>(parent, v, b, order);
}

eng::Text* CentredLine(eng::GameObject* parent, const char* name, const Json& v, float x, float y, int font, int order,
                       const char* color) {
  eng::GameObject* go = Child(name, parent, -0.1f);
  // Child has put the object at x and y 0, so the place is set again in full, with the same depth.
  go->transform().setLocalPosition({x, y, -0.1f});
  eng::Text* text = Line(go, v, order, ColorOf(v.at(color)), eng::TextAnchor::MiddleCenter);
  text->alignment = eng::TextAlignment::Center;
  // Lines of one view share its character size; the font size tells a title from a small text. The
  // sum uses 170, the gate's titles 100 and 64.
  text->fontSize = font;
  return text;
}

// Panel units: a 2 x 1.5 frame; the sum across the middle, the buttons below it.
ViewParentControl* BuildParentControl(eng::GameObject* layer, const Json& v) {
  // The panel and the scale are two nested objects, so the slide can move one while the
  // orientation scales the other without either undoing the other's work. The dimmer stays outside
  // both and covers the screen while the panel moves.
  auto* view = NewView<ViewParentControl>(layer, v, "ViewParentControl");
  eng::GameObject* go = &view->gameObject();
  view->mac_hideng = CurveOf(v.at("hideng"));
  view->mac_scaleHit = CurveOf(v.at("scaleHit"));
  int order = v.at("order").get<int>();
  eng::GameObject* dimmer = Child("Fon", go, 0);
  view->mc_spRenFon = Sheet(dimmer, order, ColorOf(v.at("dimmerColor")));
  // The dimmer carries the view's box and lies behind the panel at -0.1, so the gate's buttons
  // stand in front of it.
  view->mh_collider = dimmer->AddComponent<eng::BoxCollider2D>();
  eng::GameObject* panel = Child("Panel", go, -0.1f);
  view->mh_trans = &panel->transform();
  eng::GameObject* scale = Child("Scale", panel, 0);
  view->mh_transScale = &scale->transform();
  view->mc_spRenFrameBg = Sheet(Child("FrameBg", scale, 0), order + 1, ColorOf(v.at("frameColor")));
  view->mh_textTitle1 = CentredLine(scale, "Title1", v, 0, 0.56f, 100, order + 2, "titleColor");
  view->mh_textTitle2 = CentredLine(scale, "Title2", v, 0, 0.38f, 64, order + 2, "title2Color");
  // The sum has a holder of its own, so that all of it can be moved at once without the titles or
  // buttons. The plus and equals signs go with it and need no field in the view.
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
    // All three buttons carry the role _YES, so the role does not tell a right answer from a wrong
    // one. With order + 1 passed, a face is drawn at order + 2 and its number at order + 3.
    ParentControlButton* b = BuildGateButton(scale, v, kNames[i], EButton::_YES, "buttonTextColor", order + 1);
    // The three places are x -0.6, 0 and 0.6, in line with the first number, the second number and
    // the answer above them.
    b->transform().setLocalPosition({-0.6f + 0.6f * float(i), -0.42f, -0.1f});
    b->mh_text->fontSize = 130;
    view->ml_butParentControl[i] = b;
  }
  ParentControlButton* close = BuildGateButton(scale, v, "close", EButton::_QUIT, "closeColor", order + 1);
  // Half the frame is 1 by 0.75, so the button's centre lies 0.14 in from both the right and the
  // top edge.
  close->transform().setLocalPosition({0.86f, 0.61f, -0.1f});
  view->mc_butClosed = close;
  return view;
}

// --- the own network's ad views

// A part with a sprite, a box and a button of the view.
template <class B>
B* AdPart(eng::GameObject* parent, const Json& v, const char* name, EButton::E role, int order, float y = 0) {
  // Unlike BuildFacedButton the face stays at the given order, one lower, so ad parts can be
  // stacked by the number passed in. The text is still at order + 2.
  Json b = {{"name", name}, {"role", int(role)}, {"color", v.at("textColor")}};
  auto* button = BuildButton<B>(parent, v, b, order);
  button->transform().setLocalPosition({0, y, -0.1f});
  button->mh_spRen = Sheet(&button->gameObject(), order, {1, 1, 1, 1});
  button->mh_text->anchor = eng::TextAnchor::MiddleCenter;
  button->mh_text->alignment = eng::TextAlignment::Center;
  return button;
}

// The interstitial's parts; the reward is drawn the same. Panel y is the bottom edge, the
// left container stands at the top left corner.
template <class V>
V* BuildInterstitial(eng::GameObject* layer, const Json& v, const char* name) {
  // The interstitial and the reward view need the same field names, since both are filled by this
  // one body.
  eng::GameObject* go = Child(name, layer, v.at("z").get<float>());
  auto* view = go->AddComponent<V>();
  view->m_keyCategory = v.at("category").get<std::string>();
  view->m_targetName = v.at("target").get<std::string>();
  int order = v.at("order").get<int>();
  view->mh_spRenFon = Sheet(Child("Fon", go, 0), order, ColorOf(v.at("fonColor")));
  // Picture and icon are whole buttons with the redirect role, so a tap on either follows the ad.
  // The view keeps only their sprites.
  view->mh_spRenScreen = AdPart<Button>(go, v, "picture", EButton::_REDIRECT, order + 1, 1)->mh_spRen;
  view->mh_spRenIcon = AdPart<Button>(go, v, "icon", EButton::_REDIRECT, order + 2)->mh_spRen;
  eng::GameObject* center = Child("Center", go, -0.1f);
  view->mh_objCenter = center;
  view->mh_textTitle = CentredLine(center, "Title", v, 0, 0.11f, 50, order + 2, "titleColor");
  view->mh_textDesc = CentredLine(center, "Desc", v, 0, -0.075f, 27, order + 2, "descColor");
  view->mh_textDesc->anchor = eng::TextAnchor::UpperCenter;  // a second line grows downwards, away from the stars
  for (int i = 0; i < 5; ++i) {
    eng::GameObject* star = Child("Star", center, -0.1f);
    // The five stars stand around the middle at x -0.24, -0.12, 0, 0.12 and 0.24.
    star->transform().setLocalPosition({0.12f * float(i - 2), 0, -0.1f});
    view->mmh_spRenStars[size_t(i)] = Sheet(star, order + 2, {1, 1, 1, 1});
  }
  eng::GameObject* panel = Child("FonBotton", go, -0.05f);
  // The screen is 2 units high around 0, so y -1 is its bottom edge; what hangs on this panel is
  // measured from there.
  panel->transform().setLocalPosition({0, -1, -0.05f});
  view->mh_spRenFonBotton = Sheet(panel, order + 1, ColorOf(v.at("panelColor")));
  // There are two install buttons, one for each orientation, with the same name and role. The
  // portrait one is raised 0.19 above the panel's origin and is the one whose text the view keeps.
  AButton* portrait = AdPart<AButton>(panel, v, "install", EButton::_REDIRECT, order + 2, 0.19f);
  portrait->mh_text->color = ColorOf(v.at("installTextColor"));
  view->mh_spRenButtonInstallPortrait = portrait->mh_spRen;
  view->mh_textButtonInstallPortrait = portrait->mh_text;
  view->mh_spRenButtonInstallLandscape = AdPart<AButton>(panel, v, "install", EButton::_REDIRECT, order + 2)->mh_spRen;
  eng::GameObject* left = Child("Left", go, -0.2f);
  // At y 1 the container lies on the top edge; x is 0 here and has to be set by the layout.
  left->transform().setLocalPosition({0, 1, -0.2f});
  view->mh_objLeft = left;
  // With order + 3 passed, the face is at order + 3 and the text at order + 5, the order the icon
  // below shares with it.
  view->mh_butQuit = AdPart<AButton>(left, v, "close", EButton::_CLOSED, order + 3);
  view->mh_butQuit->mh_text->color = ColorOf(v.at("closeTextColor"));
  view->mh_butQuit->mh_spRen->color = ColorOf(v.at("closeColor"));
  view->mh_butQuitIcon =
      Sheet(Child("QuitIcon", &view->mh_butQuit->gameObject(), -0.05f), order + 5, ColorOf(v.at("closeTextColor")));
  view->mh_spRenVivuriDev = Sheet(Child("Mark", left, 0), order + 2, {1, 1, 1, 1});
  return view;
}

// The banner: its transform moves by the gravity; the redirect box lies over all of it.
ViewBanner* BuildBanner(eng::GameObject* root, const Json& v) {
  eng::GameObject* go = Child("ViewBanner", root, v.at("z").get<float>());
  auto* view = go->AddComponent<ViewBanner>();
  view->m_targetName = v.at("target").get<std::string>();
  int order = v.at("order").get<int>();
  eng::GameObject* trans = Child("Trans", go, 0);
  // Everything that shows hangs under this one transform, so moving it moves the whole banner
  // together with its tap box.
  view->mh_trans = &trans->transform();
  Json b = {{"name", "banner"}, {"role", int(EButton::_REDIRECT)}, {"color", v.at("titleColor")}};
  // The button is built only for its tap box: the view keeps the box and not the button.
  view->mh_coll2DRedirect = BuildButton<Button>(trans, v, b, order)->mh_boxCollider;
  // Two faces are made side by side, a single picture and a composed one. Each has its own object,
  // so a banner can show one and switch off the other.
  view->mh_objTypeImageOnly = Child("ImageOnly", trans, 0);
  view->mh_spRenImageOnly = Sheet(view->mh_objTypeImageOnly, order + 1, {1, 1, 1, 1});
  eng::GameObject* standart = Child("Standart", trans, 0);
  view->mh_objTypeStandart = standart;
  view->mh_spRenBackground = Sheet(Child("Background", standart, 0), order, ColorOf(v.at("backgroundColor")));
  view->mh_spRenScreen = Sheet(Child("Screen", standart, -0.05f), order + 1, {1, 1, 1, 1});
  view->mh_spRenIcon = Sheet(Child("Icon", standart, -0.05f), order + 1, {1, 1, 1, 1});
  view->mh_spRenButtonInstall = Sheet(Child("Install", standart, -0.05f), order + 1, {1, 1, 1, 1});
  view->mh_spRenVivuriDev = Sheet(Child("Mark", standart, -0.05f), order + 2, {1, 1, 1, 1});
  view->mh_textTitle =
      Line(Child("Title", standart, -0.05f), v, order + 2, ColorOf(v.at("titleColor")), eng::TextAnchor::MiddleCenter);
  view->mh_textTitle->alignment = eng::TextAlignment::Center;
  return view;
}

// The strip, its own box, and the blockers that go over it in the game's world.
ViewBannerFon* BuildBannerFon(eng::GameObject* root, const Json& v) {
  eng::GameObject* go = Child("ViewBannerFon", root, v.at("z").get<float>());
  auto* fon = go->AddComponent<ViewBannerFon>();
  // The moved transform, the strip's sprite and its box are one object, so they cannot drift
  // apart.
  fon->mh_trans = &go->transform();
  fon->mh_spRenFon = Sheet(go, v.at("order").get<int>(), ColorOf(v.at("color")));
  fon->mh_collider = go->AddComponent<eng::BoxCollider2D>();
  eng::GameObject* blockers = Child("Blockers", go, 0);
  // Boxes of both kinds are needed because 2D and 3D physics are separate: a 2D box does not stop
  // a ray cast against 3D colliders. They sit on a child, so they can be placed away from the
  // strip.
  fon->mh_collider_2D = blockers->AddComponent<eng::BoxCollider2D>();
  fon->mh_collider_3D = blockers->AddComponent<eng::BoxCollider>();
  return fon;
}

// --- the settings screen. Its parts are placed by its layout; here they are only made.

Json WithColor(const Json& b, const Json& color) {
  // Works on a copy, since the template is read-only here. A colour the entry already has is
  // replaced.
  Json out = b;
  out["color"] = color;
  return out;
}

AButton* BuildSettingsButton(eng::GameObject* parent, const Json& v, const Json& b, int order) {
  // The label gets its own object, so the layout can shift the text without moving the face or the
  // box.
  AButton* button = BuildFacedButton<AButton>(parent, v, WithColor(b, v.at("buttonTextColor")), order, true);
  button->mh_spRen->color = ColorOf(v.at("buttonColor"));
  return button;
}

// Icon, label, and the track with its knob on a holder that the layout places.
ButtonSettingSwitch* BuildSwitch(eng::GameObject* parent, const Json& v, const Json& b, int order) {
  // The text keeps order + 2, icon and track go to order + 3 and the knob to order + 4, so the
  // knob is drawn over its track.
  auto* button = BuildButton<ButtonSettingSwitch>(parent, v, WithColor(b, v.at("textColor")), order, true);
  button->mh_text->anchor = eng::TextAnchor::MiddleLeft;
  button->mh_text->alignment = eng::TextAlignment::Left;
  button->mh_spRenIcon = Sheet(Child("Icon", &button->gameObject(), -0.01f), order + 3, {1, 1, 1, 1});
  eng::GameObject* holder = Child("Switch", &button->gameObject(), -0.01f);
  eng::GameObject* track = Child("Track", holder, 0);
  float s = v.at("trackScale").get<float>();
  // Only the track is scaled. The knob is its sibling under the holder, not its child, so it keeps
  // its own size and its position is not multiplied by trackScale.
  track->transform().setLocalScale({s, s, 1});
  button->mh_spRen = Sheet(track, order + 3, {1, 1, 1, 1});
  eng::GameObject* knob = Child("Knob", holder, -0.01f);
  button->mh_transSwitchPoint = &knob->transform();
  button->mh_spRenSwitchPoint = Sheet(knob, order + 4, {1, 1, 1, 1});
  return button;
}

// Makes one tab of the settings with a holder for its buttons. They are added in the template's
// order, and that order matters, because BuildSettings reaches the first one by its index. An
// empty list gives a tab with no buttons of this kind.
template <class T>
T* BuildTab(eng::GameObject* view, const char* name, const Json& v, const Json& buttons, int order) {
  eng::GameObject* go = Child(name, view, 0);
  auto* tab = go->AddComponent<T>();
  tab->m_keyCategory = v.at("category").get<std::string>();
  tab->mh_transButtons = &Child("Buttons", go, 0)->transform();
  for (const Json& b : buttons)
    tab->mmh_buttons.push_back(BuildSettingsButton(&tab->mh_transButtons->gameObject(), v, b, order));
  return tab;
}

ButtonTextLine* BuildLink(eng::GameObject* parent, const Json& v, const Json& b, int order) {
  auto* link = BuildButton<ButtonTextLine>(parent, v, WithColor(b, v.at("buttonColor")), order);
  // The link's sprite field holds the underline, on a child of its own, so it can be stretched
  // under the text without changing the text. Line and words take the same colour, the one used
  // for button faces.
  link->mh_spRen = Sheet(Child("Underline", &link->gameObject(), 0), order + 2, ColorOf(v.at("buttonColor")));
  return link;
}

// The three tabs are built after the links and the play button, and joined to the links at the
// very end. The backdrop, top strip and middle line take order, order + 1 and order + 2 of the
// section.
ViewSettings* BuildSettings(eng::GameObject* layer, const Json& v) {
  auto* view = NewView<ViewSettings>(layer, v, "ViewSettings");
  eng::GameObject* go = &view->gameObject();
  int order = v.at("order").get<int>();
  view->mc_spRenFon = Sheet(Child("Fon", go, 0), order, ColorOf(v.at("fonColor")));
  view->mc_spRenTopFon = Sheet(Child("TopFon", go, -0.05f), order + 1, ColorOf(v.at("topColor")));
  eng::GameObject* line = Child("LineCenter", go, -0.05f);
  view->mh_transLineCenter = &line->transform();
  view->mc_spRenLineCenter = Sheet(line, order + 2, ColorOf(v.at("lineColor")));
  eng::GameObject* left = Child("Left", go, 0);
  view->mh_transLeft = &left->transform();
  view->mh_transRight = &Child("Right", go, 0)->transform();
  // The view's array sets how many links are read: a shorter list in the template throws, further
  // entries are ignored.
  for (size_t i = 0; i < view->ml_buttonSubViewType.size(); ++i)
    view->ml_buttonSubViewType[i] = BuildLink(left, v, v.at("links").at(i), order + 2);
  view->mc_butPlay = BuildFacedButton<AButton>(&view->mh_transRight->gameObject(), v,
                                               WithColor(v.at("play"), v.at("buttonTextColor")), order + 2);
  view->mc_butPlay->mh_spRen->color = ColorOf(v.at("playColor"));
  auto* main = BuildTab<SubViewSettingMain>(go, "Main", v, v.at("main"), order + 2);
  eng::GameObject* rows = &main->mh_transButtons->gameObject();
  // The switches are told apart by place alone: entry 0 is music and entry 1 is sound, so swapping
  // them in the template swaps what they control.
  main->mc_butMusic = BuildSwitch(rows, v, v.at("switches").at(0), order + 2);
  main->mc_butSound = BuildSwitch(rows, v, v.at("switches").at(1), order + 2);
  // The flag hangs on the first button of the main tab, so the template has to list the language
  // button first.
  main->mh_butLanguageFlag =
      Sheet(Child("Flag", &main->mmh_buttons.at(0)->gameObject(), -0.01f), order + 5, {1, 1, 1, 1});
  view->mc_subViewSettingMain = main;
  view->mc_subViewSettingLegal = BuildTab<SubViewSettingLegal>(go, "Legal", v, v.at("legal"), order + 2);
  view->mc_subViewSettingSuport = BuildTab<SubViewSettingSupport>(go, "Support", v, v.at("support"), order + 2);
  // Link i belongs to tab i, so the order of "links" must match the order of Tabs(). This runs
  // last because it goes through the tab pointers set just above.
  for (size_t i = 0; i < view->ml_buttonSubViewType.size(); ++i)
    view->Tabs()[i]->mh_butLink = view->ml_buttonSubViewType[i];
  return view;
}

// --- full-screen pages: backdrop, corner close button, a vertical scroll

template <class V>
V* BuildPage(eng::GameObject* layer, const Json& v, const char* name) {
  // Builds what the language and legal pages share and leaves their scroll to the caller. Orders
  // from the section's own up to order + 6 are in use after this, so a page's content should stay
  // below the header's order + 3.
  eng::GameObject* go = Child(name, layer, v.at("z").get<float>());
  auto* view = go->AddComponent<V>();
  view->m_keyCategory = v.at("category").get<std::string>();
  view->m_targetName = v.at("target").get<std::string>();
  int order = v.at("order").get<int>();
  view->mc_spRenFon = Sheet(Child("Fon", go, 0), order, ColorOf(v.at("backdropColor")));
  Json close = {{"name", "close"}, {"role", int(EButton::_QUIT)}, {"color", v.at("backdropColor")}};
  AButton* quit = BuildButton(go, v, close, order + 4);
  // Depth goes scroll at -0.05, header at -0.2, close button at -0.3, so the button stays in front
  // of the header it overlaps.
  quit->transform().setLocalPosition({0, 0, -0.3f});
  quit->mh_spRen = Sheet(&quit->gameObject(), order + 5, {1, 1, 1, 1});
  view->mc_butQuit = quit;
  eng::GameObject* header = Child("Header", go, -0.2f);
  header->transform().setLocalPosition({0, 1, -0.2f});
  view->mh_spRenHeader = Sheet(header, order + 3, ColorOf(v.at("backdropColor")));
  // The header has a box of its own in front of the scroll, so rows that have moved up under it
  // are covered for taps as well as for the eye.
  view->mh_boxHeader = header->AddComponent<eng::BoxCollider2D>();
  return view;
}

// The scroll hangs from the screen's top edge; its content moves inside it.
Scroll* BuildScroll(eng::GameObject* view) {
  eng::GameObject* go = Child("Scroll", view, -0.05f);
  // Scroll takes its own position as the top edge and subtracts the box height to find the bottom,
  // so the object has to stand at y 1 and not at the box's centre.
  go->transform().setLocalPosition({0, 1, -0.05f});
  auto* scroll = go->AddComponent<Scroll>();
  // Scroll taps only buttons below this owner. The whole view is named, not the scroll, so the
  // close button beside the list can be tapped too.
  scroll->mh_transOwner = &view->transform();
  scroll->mh_colliderScroll = go->AddComponent<eng::BoxCollider2D>();
  eng::GameObject* content = Child("Content", go, 0);
  scroll->mh_transParentPoint = &content->transform();
  // Both markers are children of the content and travel with it; Scroll compares the end marker's
  // world height with the visible bottom to know when the content has run out.
  scroll->mh_transPointTopLeft = &Child("Top", content, 0)->transform();
  scroll->mh_transPointBottonRight = &Child("End", content, 0)->transform();
  return scroll;
}

// Put together by hand and not by BuildButton, because the text needs a child of its own with a
// left anchor and the face lies one order under flag and name.
LanguagesButton* BuildLanguageButton(eng::Transform* parent, const Json& v) {
  int order = v.at("order").get<int>();
  eng::GameObject* go = Child("Language", &parent->gameObject(), -0.1f);
  auto* button = go->AddComponent<LanguagesButton>();
  button->me_button = EButton::_LANGUAGE;
  button->m_clickScaleHeight = v.at("clickScaleHeight").get<float>();
  button->mh_spRen = Sheet(go, order + 1, {1, 1, 1, 1});
  button->mh_boxCollider = go->AddComponent<eng::BoxCollider2D>();
  button->mh_sprFlag = Sheet(Child("Flag", go, -0.01f), order + 2, {1, 1, 1, 1});
  button->mh_text =
      Line(Child("Name", go, -0.01f), v, order + 2, ColorOf(v.at("buttonTextColor")), eng::TextAnchor::MiddleLeft);
  return button;
}

ViewLanguages* BuildLanguages(eng::GameObject* layer, const Json& v) {
  auto* view = BuildPage<ViewLanguages>(layer, v, "ViewLanguages");
  eng::GameObject* go = &view->gameObject();
  int order = v.at("order").get<int>();
  view->mc_scroll = BuildScroll(go);
  eng::GameObject* list = Child("List", &view->mc_scroll->mh_transParentPoint->gameObject(), 0);
  view->mh_transListButtonsLanguages = &list->transform();
  // The page makes its buttons later, when the parsed template in Instantiate no longer exists, so
  // the factory has to hold its own copy of the section.
  view->mc_buttonLanguage_OR = [v](eng::Transform* parent) { return BuildLanguageButton(parent, v); };
  // At -0.25 and order + 4 the title lies over the header and still behind the close button.
  view->mh_textTitle =
      Line(Child("Title", go, -0.25f), v, order + 4, ColorOf(v.at("titleColor")), eng::TextAnchor::MiddleCenter);
  view->mh_textTitle->alignment = eng::TextAlignment::Center;
  return view;
}

ViewLegal* BuildLegal(eng::GameObject* layer, const Json& v) {
  auto* view = BuildPage<ViewLegal>(layer, v, "ViewLegal");
  int order = v.at("order").get<int>();
  view->mc_scroll = BuildScroll(&view->gameObject());
  // The same box is stored twice, once for the scroll and once for the view; there is no second
  // collider.
  view->mh_boxColliderScroll = view->mc_scroll->mh_colliderScroll;
  // The text hangs on the scroll's content, and the link below hangs on the text, so all of it
  // moves with one drag.
  eng::GameObject* body = Child("Body", &view->mc_scroll->mh_transParentPoint->gameObject(), -0.01f);
  view->mh_transBody = &body->transform();
  auto* text = body->AddComponent<ViewLegalBody>();
  text->font = v.at("font").get<std::string>();
  text->characterSize = v.at("bodyCharacterSize").get<float>();
  text->color = ColorOf(v.at("bodyColor"));
  text->sortingOrder = order + 1;
  view->mh_textBody = text;
  Json link = {{"name", "link"}, {"role", int(EButton::_LEGAL_TO_LINK)}, {"color", v.at("linkColor")}};
  // BuildButton reads "characterSize" from the section it is given, so a copy with the link's size
  // in that key is passed. The original section stays as it was.
  Json linkView = v;
  linkView["characterSize"] = v.at("linkCharacterSize");
  auto* button = BuildButton<ButtonTextLine>(body, linkView, link, order);
  button->mh_spRen = Sheet(Child("Underline", &button->gameObject(), 0), order + 2, ColorOf(v.at("linkColor")));
  view->mh_transBodyLink = &button->transform();
  view->mh_textBodyLink = button;
  return view;
}

// The rate dialog: a dimmer, and the panel with its two backgrounds, the rays and stars, the like
// picture, the two titles and the two buttons; the layout places them, Init adds the animal.
ViewRateApp* BuildRateApp(eng::GameObject* layer, const Json& v) {
  eng::GameObject* go = Child("ViewRateApp", layer, v.at("z").get<float>());
  auto* view = go->AddComponent<ViewRateApp>();
  view->m_keyCategory = v.at("category").get<std::string>();
  view->m_targetName = v.at("target").get<std::string>();
  view->m_animalPath = v.at("animal").get<std::string>();
  view->m_textsPath = v.at("texts").get<std::string>();
  // Each like entry is a pair of numbers, one pair for each orientation; a missing second number
  // throws.
  view->m_likePortrait = {v.at("likePortrait").at(0).get<float>(), v.at("likePortrait").at(1).get<float>()};
  view->m_likeLandscape = {v.at("likeLandscape").at(0).get<float>(), v.at("likeLandscape").at(1).get<float>()};
  int order = v.at("order").get<int>();
  view->mc_spRenFon = Sheet(Child("Fon", go, 0), order, ColorOf(v.at("dimmerColor")));
  eng::GameObject* panel = Child("Panel", go, -0.1f);
  view->mh_trans = &panel->transform();
  view->mh_spRenBg = Sheet(Child("Bg", panel, 0), order + 1, ColorOf(v.at("outerColor")));
  view->mh_spRenBg2 = Sheet(Child("Bg2", panel, -0.01f), order + 2, ColorOf(v.at("innerColor")));
  int stars = v.at("stars").get<int>();
  // Suns and stars are added in pairs, so index i in one list matches index i in the other. They
  // all start at the panel's middle. A count of 0 leaves both lists empty.
  for (int i = 0; i < stars; ++i) {
    eng::GameObject* sun = Child("Sun", panel, -0.02f);
    Sheet(sun, order + 3, ColorOf(v.at("sunColor")));
    view->mhl_transSun.push_back(&sun->transform());
    view->mhl_spRenStar.push_back(Sheet(Child("Star", panel, -0.03f), order + 4, {1, 1, 1, 1}));
  }
  view->mc_spRenLike = Sheet(Child("Like", panel, -0.03f), order + 5, {1, 1, 1, 1});
  // The animal therefore takes order + 6 to order + 10. Buttons begin at order + 11 and titles at
  // order + 12 to stay above it; a deeper animal would need both raised.
  view->m_animalOrder = order + 6;  // its parts' own orders are 0 to 4
  view->mh_textTitle1 = CentredLine(panel, "Title1", v, 0, 0, 100, order + 12, "titleColor");
  view->mh_textTitle2 = CentredLine(panel, "Title2", v, 0, 0, 80, order + 12, "title2Color");
  // Here too the role selects the field: _QUIT is the close button and any other role the rate
  // button.
  for (const Json& b : v.at("buttons")) {
    AButton* button = BuildButton(panel, v, b, order + 11);
    button->mh_spRen = Sheet(&button->gameObject(), order + 11, {1, 1, 1, 1});
    (button->me_button == EButton::_QUIT ? view->mc_butClosed : view->mh_butRate) = button;
  }
  return view;
}

// --- the game list and the game top

// One game's card; its install button is named by the item's place in the list.
GameTopListItem* BuildGameListItem(eng::Transform& parent, const Json& v, int index) {
  int order = v.at("order").get<int>();
  // The item goes under the parent handed in by the list and starts at its origin. The parts
  // inside step down in z and up in order, from the frame at order + 1 to the badge text at order
  // + 6.
  eng::GameObject* go = Child("Item", &parent.gameObject(), -0.1f);
  auto* item = go->AddComponent<GameTopListItem>();
  item->mh_spRenRect = Sheet(Child("Frame", go, 0), order + 1, ColorOf(v.at("frameColor")));
  item->mh_spRenBg = Sheet(Child("Card", go, -0.01f), order + 2, ColorOf(v.at("cardColor")));
  item->mh_spRenIcon = Sheet(Child("Icon", go, -0.02f), order + 3, {1, 1, 1, 1});
  item->mh_textTitle = CentredLine(go, "Title", v, 0, 0, 30, order + 4, "titleColor");
  item->mh_textDesc = CentredLine(go, "Description", v, 0, 0, 22, order + 4, "titleColor");
  // The name is the index written out, so the third card's button is called "2".
  Json b = {{"name", std::to_string(index)}, {"role", int(EButton::_ITEM)}, {"color", v.at("installColor")}};
  auto* install = BuildButton<ButtonGameListItem>(go, v, b, order + 3);
  install->mh_spRen = Sheet(&install->gameObject(), order + 3, {1, 1, 1, 1});
  install->mh_text->anchor = eng::TextAnchor::MiddleCenter;
  install->mh_text->alignment = eng::TextAlignment::Center;
  item->mc_buttonGameListItem = install;
  item->mh_spRenButInstall = install->mh_spRen;
  item->mh_textButInstall = install->mh_text;
  eng::GameObject* paid = Child("IsPayed", go, -0.03f);
  Sheet(paid, order + 5, {1, 1, 1, 1});  // the badges' pictures carry their own colours
  // The view keeps the badge's object and not its sprite, so the picture and the text on it are
  // switched on and off together.
  item->mh_objIsPayed = paid;
  item->mh_textIsPayed = CentredLine(paid, "Text", v, 0, 0, 21, order + 6, "paidTextColor");
  item->mh_textIsPayed->text = v.at("paidText").get<std::string>();
  eng::GameObject* best = Child("IsBest", go, -0.03f);
  Sheet(best, order + 5, {1, 1, 1, 1});
  item->mh_objIsBest = best;
  return item;
}

// The list stands in the full-screen layer, in front of its blockers and behind the parental gate.
ViewGameList* BuildGameList(eng::GameObject* layer, const Json& v) {
  eng::GameObject* go = Child("ViewGameList", layer, v.at("z").get<float>());
  auto* view = go->AddComponent<ViewGameList>();
  view->m_keyCategory = v.at("category").get<std::string>();
  view->m_targetName = v.at("target").get<std::string>();
  int order = v.at("order").get<int>();
  view->mc_spRenFon = Sheet(Child("Fon", go, 0), order, ColorOf(v.at("fonColor")));
  eng::GameObject* scrollObject = Child("Scroll", go, -0.05f);
  scrollObject->transform().setLocalPosition({0, 1, -0.05f});
  // The same arrangement as in BuildScroll: top edge at y 1, markers inside the content, and the
  // list view as the owner of the buttons that may be tapped.
  auto* scroll = scrollObject->AddComponent<Scroll>();
  scroll->mh_colliderScroll = scrollObject->AddComponent<eng::BoxCollider2D>();
  scroll->mh_transOwner = &go->transform();
  eng::GameObject* content = Child("Content", scrollObject, 0);
  scroll->mh_transParentPoint = &content->transform();
  scroll->mh_transPointTopLeft = &Child("Top", content, 0)->transform();
  scroll->mh_transPointBottonRight = &Child("End", content, 0)->transform();
  view->mc_scroll = scroll;
  view->mh_transParentScroll = &content->transform();
  Json close = {{"name", "close"}, {"role", int(EButton::_QUIT)}, {"color", v.at("closeColor")}};
  // Order + 8 lifts the close button over the cards, whose badge texts reach order + 6.
  AButton* closeButton = BuildButton(go, v, close, order + 8);
  closeButton->transform().setLocalPosition({0, 0, -0.2f});
  closeButton->mh_spRen = Sheet(&closeButton->gameObject(), order + 8, ColorOf(v.at("closeColor")));
  view->mh_spRenButClosed = closeButton;
  // The section is copied because the cards are made after the template is gone. The index is the
  // number of items already in ml_items, so names come out as 0, 1, 2 only if each card is added
  // there before the next is made.
  view->mc_gameTopListItemOR = [v, view](eng::Transform& parent) {
    return BuildGameListItem(parent, v, int(view->ml_items.size()));
  };
  return view;
}

// The pivot (0.5, 0) is the middle of the bottom edge, so the picture grows upwards from where it
// stands. Without a texture there is no sprite either.
eng::SpritePtr GameTopBackground(const std::shared_ptr<eng::Texture>& texture, float pixelsPerUnit) {
  return texture ? ViewResources::CreateSprite(texture, {0.5f, 0}, pixelsPerUnit) : nullptr;
}

// The widget stands on its background's bottom edge; the mask opens it upwards.
ViewGameTop* BuildGameTop(eng::GameObject* root, const Json& v, ViewGameList* list) {
  eng::GameObject* go = Child("ViewGameTop", root, v.at("z").get<float>());
  auto* view = go->AddComponent<ViewGameTop>();
  view->m_keyCategory = v.at("category").get<std::string>();
  view->m_targetName = v.at("target").get<std::string>();
  view->mc_viewGameList = list;
  int order = v.at("order").get<int>();
  // One texture serves both orientations; only the density differs. A picture 400 pixels wide is 2
  // units wide at 200 pixels per unit and 4 units wide at 100.
  auto texture = eng::Texture::Load(v.at("background").get<std::string>());
  const Json& density = v.at("bgPixelsPerUnit");
  view->m_spriteBgPortrait = GameTopBackground(texture, density.at(0).get<float>());
  view->m_spriteBgLandscape = GameTopBackground(texture, density.at(1).get<float>());
  eng::GameObject* bg = Child("Bg", go, 0);
  view->mh_spRenBg = Sheet(bg, order, ColorOf(v.at("bgColor")));
  // The second background goes behind the first in both ways, with a higher z and a lower order.
  view->mh_spRenFon = Sheet(Child("Fon", bg, 0.01f), order - 1, {1, 1, 1, 1});
  view->mh_mask = Child("Mask", bg, 0)->AddComponent<eng::SpriteMask>();
  view->mh_spRenIcon = Sheet(Child("Icon", bg, -0.01f), order + 1, {1, 1, 1, 1});
  // Only the background and the icon are cut by the mask. The title and the rear sheet have no
  // mask and are drawn in full.
  for (eng::SpriteRenderer* masked : {view->mh_spRenBg, view->mh_spRenIcon}) {
    masked->mask = view->mh_mask;
    masked->maskInteraction = eng::MaskInteraction::VisibleInsideMask;
  }
  view->mh_textTitle = CentredLine(bg, "Title", v, 0, 0, 28, order + 2, "titleColor");
  Json open = {{"name", "open"}, {"role", int(EButton::_REDIRECT)}, {"color", v.at("titleColor")}};
  AButton* redirect = BuildButton(bg, v, open, order);
  // Replaces the value BuildButton has just read from the section, which is why the section still
  // needs the key.
  redirect->m_clickScaleHeight = 0;
  view->mh_coll2DRedirect = redirect->mh_boxCollider;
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
  // With order + 1 passed, the button's text comes out at order + 3, above the header strip at
  // order + 2.
  view->mh_butClose =
      BuildButton(go, v, {{"name", "close"}, {"role", int(EButton::_QUIT)}, {"color", v.at("closeColor")}}, order + 1);
  view->mh_butClose->transform().setLocalPosition({0, 0, -0.3f});
  eng::GameObject* list = Child("List", go, -0.1f);
  auto* scroll = list->AddComponent<Scroll>();
  scroll->mh_colliderScroll = list->AddComponent<eng::BoxCollider2D>();
  // The owner is the whole view, so a tap on the close button, which lies outside the list, is
  // accepted by the scroll as well.
  scroll->mh_transOwner = &go->transform();
  eng::GameObject* content = Child("Content", list, 0);
  scroll->mh_transParentPoint = &content->transform();
  scroll->mh_transPointTopLeft = &Child("Top", content, 0)->transform();
  scroll->mh_transPointBottonRight = &Child("End", content, 0)->transform();
  view->mc_scroll = scroll;
  // The loop runs over references to the view's own pointers, so each slot is filled in place. The
  // texts lie at order + 1, under the header strip, and grow down from their upper left corner.
  for (eng::Text*& text : view->mh_textKinds)
    text = Line(Child("Kind", content, -0.1f), v, order + 1, ColorOf(v.at("textColor")), eng::TextAnchor::UpperLeft);
  // Called here because the root keeps no pointer to this view, so TambroViews::Init does not
  // reach it.
  view->Init();
  return view;
}

// Two parts of the template come in: t is the layer's own section, and all is the whole template,
// where the screens' sections stand side by side with it. The game list also lives in this layer,
// but Instantiate adds it later.
ViewsFullScreens* BuildFullScreens(eng::GameObject* root, const Json& t, const Json& all) {
  eng::GameObject* go = Child("ViewsFullScreens", root, t.at("z").get<float>());
  auto* layer = go->AddComponent<ViewsFullScreens>();
  // An opaque black sheet with a 2D and a 3D box on the layer's own object, so it can block both
  // kinds of physics behind the screens.
  layer->mh_spRenBackground = Sheet(go, t.at("order").get<int>(), {0, 0, 0, 1});
  layer->mh_collider_2D = go->AddComponent<eng::BoxCollider2D>();
  layer->mh_collider_3D = go->AddComponent<eng::BoxCollider>();
  layer->mc_viewInterstitial = BuildInterstitial<ViewInterstitial>(go, all.at("interstitial"), "ViewInterstitial");
  layer->mc_viewReward = BuildInterstitial<ViewReward>(go, all.at("reward"), "ViewReward");
  layer->mc_viewRateApp = BuildRateApp(go, all.at("rateApp"));
  layer->mc_viewAppQuitTry = BuildAppQuitTry(go, all.at("appQuitTry"));
  layer->mc_viewLanguages = BuildLanguages(go, all.at("languages"));
  layer->mc_viewLegal = BuildLegal(go, all.at("legal"));
  layer->mc_viewParentControl = BuildParentControl(go, all.at("parentControl"));
  layer->mc_viewSettings = BuildSettings(go, all.at("settings"));
  return layer;
}
}  // namespace

TambroViews* TambroViewsTemplate::Instantiate(const std::string& path, eng::Vec3 position) {
  // A template that cannot be loaded returns null here without a log line; Create then makes no
  // root.
  auto text = eng::Resources::LoadText(path);
  if (!text) return nullptr;
  // With exceptions switched off, broken text yields a discarded value, which the check below
  // catches together with valid JSON that is not an object.
  Json t = Json::parse(*text, nullptr, false);
  if (t.is_discarded() || !t.is_object()) {
    eng::Log::Error("TambroViews: template " + path + " is not a JSON object");
    return nullptr;
  }
  // Created outside the try block, so that the handler below still has the root to destroy.
  eng::GameObject* root = eng::GameObject::Create("TambroViews");
  try {
    root->transform().setPosition(position);
    auto* views = root->AddComponent<TambroViews>();
    BuildCamera(root, views, t.at("camera"));
    views->mac_buttonClick = CurveOf(t.at("buttonClick"));
    views->mac_lerpScroll = CurveOf(t.at("lerpScroll"));
    views->mc_viewResources = std::make_unique<ViewResources>(t.at("textures").get<ViewResources::TexturePaths>());
    views->mc_fader = BuildFader(root, t.at("fader"));
    views->mc_ViewBannerFon = BuildBannerFon(root, t.at("bannerFon"));
    views->mc_ViewBanner = BuildBanner(root, t.at("banner"));
    // Must come before the game top: the game list is placed inside this layer, while the pointer
    // to it goes to the widget.
    views->mc_viewsFullScreens = BuildFullScreens(root, t.at("fullScreens"), t);
    views->mc_viewGameTop =
        BuildGameTop(root, t.at("gameTop"), BuildGameList(&views->mc_viewsFullScreens->gameObject(), t.at("gameList")));
    // The "adInspector" section is read only when the inspector is enabled, so a template without
    // it works otherwise.
    if (AdInspector::_isEnabled()) BuildAdInspector(root, t.at("adInspector"));
    // The tree is complete but not started: the root registers itself only in Init, which Create
    // calls on the returned pointer.
    return views;
  } catch (const Json::exception& e) {
    // The message names the template and the key or type that failed. Destroying the root takes
    // the children built so far with it, and the caller sees the same null as for a missing
    // template.
    eng::Log::Error("TambroViews: template " + path + ": " + e.what());
    eng::GameObject::Destroy(root);
    return nullptr;
  }
}
