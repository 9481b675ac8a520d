/*
 * Turns a locale's language and country into a language number. Get prefers the override, then
 * asks SDL and passes the first locale to FromLocale, which sends Chinese to its own rule and
 * looks the rest up in a table.
 */
#include "engine/platform/SystemLanguage.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace eng {
namespace {
int g_override = -1;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

const std::map<std::string, int>& Numbers() {
  // ISO 639-1 codes (and the old ones some systems still report: iw, in, sh).
  static const std::map<std::string, int> numbers{
      {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"zh", 6},  {"cs", 7},
      {"da", 8},  {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15},
      {"el", 16}, {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"in", 20}, {"it", 21},
      {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25}, {"no", 26}, {"nb", 26}, {"nn", 26}, {"pl", 27},
      {"pt", 28}, {"ro", 29}, {"ru", 30}, {"sr", 31}, {"hr", 31}, {"bs", 31}, {"sh", 31}, {"sk", 32},
      {"sl", 33}, {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39}, {"hi", 42}};
  return numbers;
}

// Chinese is split by region or script: "CN" gives 40, "TW" gives 41, and an empty or other
// country gives the general 6.
int Chinese(const std::string& country) {
  std::string c = Lower(country);
  if (c == "cn" || c == "sg" || c == "hans") return 40;
  if (c == "tw" || c == "hk" || c == "mo" || c == "hant") return 41;
  return 6;
}
}  // namespace

int SystemLanguage::FromLocale(const std::string& language, const std::string& country) {
  std::string lang = Lower(language);
  if (lang == "zh") return Chinese(country);
  // The table's keys are lower case, so "EN" is found as "en" and gives 10; an unlisted code gives
  // 43.
  auto it = Numbers().find(lang);
  return it == Numbers().end() ? kUnknown : it->second;
}

int SystemLanguage::Get() {
  if (g_override >= 0) return g_override;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return kUnknown;
  int number = kUnknown;
  // The country may be null, which a std::string cannot be built from, so it becomes empty. The
  // strings belong to the SDL block, hence the lookup before SDL_free.
  if (locales[0].language) number = FromLocale(locales[0].language, locales[0].country ? locales[0].country : "");
  SDL_free(locales);
  return number;
}

void SystemLanguage::SetOverride(int number) { g_override = number; }

}  // namespace eng
