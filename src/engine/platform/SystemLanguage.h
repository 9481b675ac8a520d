#pragma once
// The system language as the platform's language number: 0 Afrikaans ...
// 10 English ... 30 Russian ... 38 Ukrainian ... 41 Chinese traditional,
// 42 Hindi, 43 undetermined. Taken from the first of the user's preferred locales.

#include <string>

namespace eng {

class SystemLanguage {
 public:
  static constexpr int kUnknown = 43;
  static constexpr int kEnglish = 10;
  // The number of the user's first preferred locale (43 when there is none or it is not listed).
  static int Get();
  // "pt", "BR" -> 28; "zh", "TW" -> 41; country may be empty.
  static int FromLocale(const std::string& language, const std::string& country);
  // Overrides what the system says (tests, --gallery runs); -1 goes back to the system.
  static void SetOverride(int number);
};

}  // namespace eng
