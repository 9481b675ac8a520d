#pragma once
// The SDK's localisation table: the languages that have both a column and a
// flag, the active one (kept in the settings store), and text by key.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace eng {
class Sprite;
}

struct LocaleExtra {
  int m_languageIndex = -1;  // the language's column in the table
  std::shared_ptr<const eng::Sprite> m_flag;
  int _languageIndex() const { return m_languageIndex; }
  const std::shared_ptr<const eng::Sprite>& _flag() const { return m_flag; }
};

class ILocales {
 public:
  virtual ~ILocales() = default;
  // Returns the id active afterwards: the stored one when `language` is not available.
  virtual int32_t SetLanguageActive(int32_t language) = 0;
  virtual int32_t GetLanguage() = 0;
  // The text of `key`, or the key itself.
  virtual std::string GetLocale(const std::string& key) = 0;
  virtual const std::map<int32_t, LocaleExtra>& _languagesAvailable() = 0;
  virtual std::shared_ptr<const eng::Sprite> GetLanguageFlag(int32_t language) = 0;
};
