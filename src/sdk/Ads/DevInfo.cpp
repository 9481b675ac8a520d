/*
 * Creates and fills the single device information object. Create must run first, as it sets both
 * static pointers; OnCreate later adds the client id and the system data, falling back on the
 * stored id when none is reported. Name, model, language and screen are not stored but asked of
 * the engine at each call.
 */
#include "sdk/Ads/DevInfo.h"

#include <array>

#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemLanguage.h"
#include "sdk/Ads/dbLocal.h"
#include "sdk/Net/CrashReports.h"
#include "sdk/SdkSingletons.h"

namespace {
// By system-language number. Languages the backend has no code for are sent as English.
constexpr std::array<const char*, 42> kLanguageCodes{
    "AF", "AR", "EN", "BE", "BG", "EN", "EN", "CZ", "DK", "NL",  // 0 Afrikaans .. 9 Dutch
    "EN", "EE", "EN", "FI", "FR", "DE", "GR", "HE", "HU", "EN",  // 10 English .. 19 Icelandic
    "ID", "IT", "JP", "KO", "LV", "EN", "NO", "PL", "PT", "RO",  // 20 Indonesian .. 29 Romanian
    "RU", "HR", "SK", "SL", "ES", "SV", "TH", "TR", "UA", "VI",  // 30 Russian .. 39 Vietnamese
    "ZH", "ZH",                                                  // 40, 41 Chinese simplified, traditional
};
}  // namespace

void DevInfo::Create(const std::string& _packageName, EStoreType::E _eStoreType) {
  // A second call changes nothing, even with another package name or store type, until a reset has
  // cleared the pointer.
  if (mi_this) return;
  mc_this = new DevInfo(_packageName, _eStoreType);
  mi_this = mc_this;
  // Deletes through the concrete pointer and clears both, so that neither interface pointer
  // dangles and Create can build a new object.
  SdkSingletons::AddReset([] {
    delete mc_this;
    mc_this = nullptr;
    mi_this = nullptr;
  });
}

DevInfo::DevInfo(const std::string& packageName, EStoreType::E storeType) {
  m_packageName = packageName;
  // Kept as the enumerator's number in decimal text, not its name.
  m_storeType = std::to_string(int(storeType));
}

// The range is checked before the number becomes an index: 22 gives "JP", while -1 and 42 give
// "EN".
std::string DevInfo::LanguageCode(int number) {
  if (number < 0 || number >= int(kLanguageCodes.size())) return "EN";
  return kLanguageCodes[size_t(number)];
}

void DevInfo::OnCreate(int32_t _clientType, const std::string& _clientId, const std::string& _operating_system_version,
                       const std::string& _bundle_code) {
  // The store can be null; the client id is then kept in memory alone.
  IdbLocal* store = dbLocal::_this();
  // A reported id wins and overwrites the stored one. With an empty report, the id stored earlier
  // is used; when that is missing too, an error is reported and m_clientId stays as it was.
  if (!_clientId.empty()) {
    m_clientId = _clientId;
    if (store) store->_clientID(_clientId);
  } else if (store && !store->_clientID().empty()) {
    m_clientId = store->_clientID();
  } else {
    CrashReports::Error("DevInfo", "OnCreate", "401", "_clientId.Length = 0");
  }
  // These are set whether or not a client id was found.
  m_clientType = _clientType;
  m_operating_system_version = _operating_system_version;
  m_bundle_code = _bundle_code;
}

std::string DevInfo::_MAKE() const { return eng::Device::Name(); }
std::string DevInfo::_MODEL() const { return eng::Device::Model(); }
std::string DevInfo::_DEVICE_LANGUAGE() const { return LanguageCode(eng::SystemLanguage::Get()); }
int32_t DevInfo::_SCREEN_ORIENTATION() const { return eng::Screen::orientation(); }
int32_t DevInfo::_SCREEN_HEIGHT() const { return eng::Screen::height(); }
int32_t DevInfo::_SCREEN_WIDTH() const { return eng::Screen::width(); }
