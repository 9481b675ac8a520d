/*
 * Gives the settings screens static access to the music and sound states, the outside links and
 * the configured site address. The states are read through the SDK centre, and count as on while
 * there is none; changes are written to the preferences.
 */
#include "sdk/Views/Screens/Settings/SettingsCentre.h"

#include "engine/platform/UrlOpener.h"
#include "engine/storage/Prefs.h"
#include "sdk/Offline/OfflineTambro.h"
#include "sdk/Platforms/Platform.h"
#include "sdk/TambroConfig.h"
#include "sdk/TambroEntry.h"

bool SettingsCentre::GetMusic() { return TambroCenter::_this() ? TambroCenter::_this()->GetMusic() : true; }
bool SettingsCentre::GetSound() { return TambroCenter::_this() ? TambroCenter::_this()->GetSound() : true; }
// The stored value is inverted, here and for sound: 0 means on and 1 means off.
void SettingsCentre::SetMusic(bool _on) { eng::Prefs::SetInt(OfflineTambro::kMusicKey, _on ? 0 : 1); }
void SettingsCentre::SetSound(bool _on) { eng::Prefs::SetInt(OfflineTambro::kSoundKey, _on ? 0 : 1); }
void SettingsCentre::MoreGames() {
  eng::UrlOpener::Open(Platform::GetUrlMoreGames(TambroConfig::_this().centre.m_developerName));
}
void SettingsCentre::OpenSite() { eng::UrlOpener::Open(Platform::GetUrlSite(_urlYourSite())); }
void SettingsCentre::RateAppGotoMarket() { eng::UrlOpener::Open(Platform::GetPathRateApp()); }
std::string SettingsCentre::_urlYourSite() { return TambroConfig::_this().centre.m_urlYourSite; }
