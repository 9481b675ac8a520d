/*
 * Keeps one map of views by ad kind, which Set fills or empties and Of reads; an SDK reset clears
 * it.
 */
#include "sdk/Ads/Units/Own/OwnAdViews.h"

#include <map>

#include "sdk/SdkSingletons.h"

namespace {
std::map<EAdUnitType::E, OwnAdViews::View>& Views() {
  static std::map<EAdUnitType::E, OwnAdViews::View> views;
  return views;
}
bool registered = false;
}  // namespace

void OwnAdViews::Set(EAdUnitType::E kind, View view) {
  SdkSingletons::AddResetOnce(registered, [] { Views().clear(); });
  if (view.show)
    Views()[kind] = std::move(view);
  else
    Views().erase(kind);
}

// The pointer leads into the map, so it holds only until that kind is erased or the map is
// cleared; setting other kinds does not move it.
const OwnAdViews::View* OwnAdViews::Of(EAdUnitType::E kind) {
  auto it = Views().find(kind);
  return it == Views().end() ? nullptr : &it->second;
}
