#pragma once
// The rate dialog's own texts, by language id (they are not in the
// localisation table): the question and the call to action with their font
// sizes in portrait and landscape. Any language it lacks gets English.

#include <cstdint>
#include <map>
#include <string>

struct RateText {
  std::string question;             // title 1
  std::string action;               // title 2, above the rate button
  int questionFont[2] = {55, 100};  // portrait, landscape
  int actionFont[2] = {44, 80};
};

class RateTexts {
 public:
  static constexpr int32_t kEnglish = 10;

  // Reads "<path>.json"; a missing or broken file is logged and leaves the English texts only.
  void Load(const std::string& path);
  // Reads the text of such a file; false (and `error` set) when it is not one. Nothing changes then.
  bool Parse(const std::string& json, std::string& error);
  const RateText& For(int32_t _language) const;
  bool Has(int32_t _language) const { return texts_.count(_language) > 0; }

 private:
  std::map<int32_t, RateText> texts_;
  RateText english_{"Like the Game ?", "Rate now!"};
};
