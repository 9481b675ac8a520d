/*
 * Serves texts and flags for one active language at a time. Create picks the start language,
 * LoadFlags collects the languages that have both a flag and a column, and SetLanguageActive
 * rebuilds the key-to-text map from a fresh reading of the table. The active id is kept only in
 * the settings store, which GetLanguage reads back.
 */
#include "sdk/Views/Locales.h"

#include <charconv>

#include "engine/automation/EventTrace.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/Prefs.h"
#include "sdk/SdkSingletons.h"
#include "sdk/Views/LocaleTable.h"

namespace {
LocaleTable ReadTable() { return LocaleTable(eng::Resources::LoadText(Locales::kTablePath, ".txt").value_or("")); }

// The id before the first underscore of a flag's name, or -1.
int32_t FlagLanguage(const std::string& path) {
  std::string name = path.substr(path.rfind('/') + 1);
  size_t bar = name.find('_');
  int32_t id = -1;
  // Without an underscore the parsed range is empty, which from_chars reports as an error. "10_en"
  // gives 10; "10a_en" stops at the "a" and gives -1.
  auto [end, error] = std::from_chars(name.data(), name.data() + (bar == std::string::npos ? 0 : bar), id);
  if (bar == std::string::npos || error != std::errc() || end != name.data() + bar) return -1;
  return id;
}
}  // namespace

void Locales::Create() {
  if (mi_this) return;
  auto* locales = new Locales();  // lives for the process, like every SDK service
  mi_this = locales;
  SdkSingletons::AddReset([locales] {
    // The pointer is cleared before the delete, so a later Create finds none and builds a new
    // table.
    if (mi_this == locales) mi_this = nullptr;
    delete locales;
  });
  int32_t start = eng::Prefs::HasKey(mk_language) ? eng::Prefs::GetInt(mk_language) : eng::SystemLanguage::Get();
  if (start == kUndetermined) start = kEnglish;
  locales->LoadFlags();
  // The flags have to be loaded by now, as this check reads the map they fill.
  if (!locales->md_languagesAvailable.count(start)) start = kEnglish;
  // Stored here as well because SetLanguageActive leaves the store alone for an id it does not
  // know, which happens when English itself is not available.
  eng::Prefs::SetInt(mk_language, start);
  locales->SetLanguageActive(start);
}

void Locales::LoadFlags() {
  LocaleTable table = ReadTable();
  for (const std::string& path : eng::Resources::ListFolder(kFlagFolder, {".svg", ".png"})) {
    int32_t id = FlagLanguage(path);
    if (id < 0) {
      eng::Log::Error("Locales: flag " + path + " does not begin with a language id and an underscore");
      continue;
    }
    if (md_languagesAvailable.count(id)) continue;  // the first flag of a language stays
    int column = table.Column(id);
    if (column < 0) continue;
    auto texture = eng::Texture::Load(path);
    // A picture that fails to load leaves the id free, so a later flag of the same language can
    // still take it.
    if (!texture) continue;
    md_languagesAvailable[id] = {column, eng::CreateSprite(texture, {0.5f, 0.5f})};
  }
}

int32_t Locales::SetLanguageActive(int32_t language) {
  auto found = md_languagesAvailable.find(language);
  if (found == md_languagesAvailable.end()) return GetLanguage();
  LocaleTable table = ReadTable();
  // English fills the empty cells; without an English column the index is -1 and they stay empty.
  md_locale = table.Texts(found->second.m_languageIndex, table.Column(kEnglish));
  eng::Prefs::SetInt(mk_language, language);
  eng::EventTrace::Emit("language", {{"id", language}});
  return language;
}

int32_t Locales::GetLanguage() { return eng::Prefs::GetInt(mk_language, kEnglish); }

std::string Locales::GetLocale(const std::string& key) {
  auto found = md_locale.find(key);
  // A key whose text is empty returns that empty text; only an unknown key returns itself.
  return found == md_locale.end() ? key : found->second;
}

std::shared_ptr<const eng::Sprite> Locales::GetLanguageFlag(int32_t language) {
  auto found = md_languagesAvailable.find(language);
  return found == md_languagesAvailable.end() ? nullptr : found->second.m_flag;
}
