#pragma once
// The localisation table of resource "Tambro/Views/Languages/Localelanguage"
// and the flags of folder "Tambro/Views/Languages/iconFlag" ("<id>_<free>").
// English (10) is the fallback everywhere.

#include "sdk/Views/ILocales.h"

class Locales : public ILocales {
 public:
  static constexpr const char* mk_language = "mk_languageTambroCenter";
  static constexpr const char* kTablePath = "Tambro/Views/Languages/Localelanguage";
  static constexpr const char* kFlagFolder = "Tambro/Views/Languages/iconFlag";
  static constexpr int32_t kEnglish = 10;
  static constexpr int32_t kUndetermined = 43;

  // Builds the table once: the stored language, else the system's; English when that is not available.
  static void Create();
  static ILocales* _this() { return mi_this; }

  int32_t SetLanguageActive(int32_t language) override;
  int32_t GetLanguage() override;
  std::string GetLocale(const std::string& key) override;
  const std::map<int32_t, LocaleExtra>& _languagesAvailable() override { return md_languagesAvailable; }
  std::shared_ptr<const eng::Sprite> GetLanguageFlag(int32_t language) override;

 private:
  void LoadFlags();
  static inline ILocales* mi_this = nullptr;
  std::map<int32_t, LocaleExtra> md_languagesAvailable;
  std::map<std::string, std::string> md_locale;
};
