/*
 * Supplies the small steps that the tool and problem builders share: adding a picture, moving a
 * tool's tip, giving the tray a touch area and reading the patients' places from JSON. Builders
 * call these while they put a scene's members together, and no function here keeps state of its
 * own between calls. Bad scene data is logged and building goes on, so callers must expect a null
 * sprite or an empty place.
 */
#include "game/Game/Builders/BuildData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Character/E_Character.h"
#include "game/Game/Instrument/C_Instrument.h"
#include "game/Game/Instrument/C_Tarelka.h"
#include "game/Game/Zub/C_ZubController.h"

namespace build_data {

eng::SpriteRenderer* AddSprite(eng::GameObject& go, const std::string& sprite, int order) {
  auto* sr = go.AddComponent<eng::SpriteRenderer>();
  sr->sprite = eng::Sprite::Load(sprite);
  if (!sr->sprite) eng::Log::Error("scene: no picture " + sprite + " for " + go.name());
  sr->sortingOrder = order;
  return sr;
}

void TipBehind(C_Instrument& tool) {
  constexpr float kBehind = 0.15f;  // more than half the depth of a touch area
  // A ray point that is the tool's own transform is left alone, since moving it would shift the
  // whole tool. The offset is added to the current z, so a second call would push the tip back
  // again: 0 becomes 0.15, then 0.3.
  if (!tool.mt_ray || tool.mt_ray == tool.mt_trans) return;
  eng::Vec3 p = tool.mt_ray->localPosition();
  tool.mt_ray->setLocalPosition({p.x, p.y, p.z + kBehind});
}

void EnsureTrayArea(const S_MemberContext& context) {
  if (!context.tray) return;
  eng::GameObject& tray = context.tray->gameObject();
  if (tray.GetComponent<eng::BoxCollider>()) return;
  // Wider than the visible half of the tray, which lies across the screen's edge.
  tray.AddComponent<eng::BoxCollider>(eng::Vec3{1.0f, 0.8f, 0.2f}, eng::Vec3{0, 0, 0});
}

std::string PatientPlacesPath(int index) {
  return std::string("Game/Characters/") + E_CharacterName(static_cast<E_Character>(index)) + "/Places";
}

nlohmann::json PatientPlacesFile(int index) { return scene::Load(PatientPlacesPath(index)); }

// The result holds one slot per character, in index order. A patient without a usable place gets
// an empty optional instead of being skipped, so slot i still means patient i.
S_CharacterPlaces PatientPlaces(const char* key, int k) {
  S_CharacterPlaces out;
  for (int i = 0; i < kCharacterCount; ++i) {
    nlohmann::json file = PatientPlacesFile(i);
    scene::Reading reading(PatientPlacesPath(i) + ".json");
    const nlohmann::json& entry = scene::Nth(file, key, k);
    const nlohmann::json& pos = entry.is_object() ? entry.value("pos", nlohmann::json()) : entry;
    std::optional<S_Place> place;
    if (pos.is_array() && pos.size() >= 2 && pos[0].is_number() && pos[1].is_number()) {
      float z = pos.size() > 2 && pos[2].is_number() ? pos[2].get<float>() : 0.0f;
      place = S_Place{{pos[0].get<float>(), pos[1].get<float>(), z},
                      entry.is_object() ? scene::Num(entry, "rotate", 0.0f) : 0.0f};
    } else if (!entry.is_null()) {
      // A null entry just means that the patient has no such place and passes quietly; an object
      // without a usable "pos" is reported.
      eng::Log::Error(std::string("scene: place ") + key + "[" + std::to_string(k) + "] of " +
                      E_CharacterName(static_cast<E_Character>(i)) + " is not a position");
    }
    out.ml_place.push_back(place);
  }
  return out;
}

eng::Transform* MouthRoot(const S_MemberContext& context) {
  if (!context.teeth) return nullptr;
  return context.teeth->mt_trans ? context.teeth->mt_trans : &context.teeth->transform();
}

}  // namespace build_data
