/*
 * Loads texts by language id from JSON and answers lookups with a fallback. Load hands the file's
 * contents to Parse, which fills a separate map and puts it in place only when the whole document
 * was good. For tries the language, then the loaded English, then the built-in English.
 */
#include "sdk/Views/Screens/Rate/RateTexts.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {
void ReadSizes(const nlohmann::json& j, const char* key, int (&into)[2]) {
  // A missing key keeps the defaults already in the array.
  if (!j.contains(key)) return;
  const nlohmann::json& sizes = j.at(key);
  // Exceptions thrown here end in Parse's catch and reject the whole document.
  if (!sizes.is_array() || sizes.size() != 2) throw std::runtime_error(std::string(key) + " needs two sizes");
  for (int i = 0; i < 2; ++i) {
    int size = sizes.at(i).get<int>();
    if (size <= 0 || size > 400) throw std::runtime_error(std::string(key) + " size out of range");
    into[i] = size;
  }
}
}  // namespace

void RateTexts::Load(const std::string& path) {
  auto text = eng::Resources::LoadText(path);
  if (!text) return;
  std::string error;
  if (!Parse(*text, error)) eng::Log::Error("RateTexts: " + path + ": " + error + "; English texts only");
}

bool RateTexts::Parse(const std::string& json, std::string& error) {
  std::map<int32_t, RateText> read;
  try {
    nlohmann::json doc = nlohmann::json::parse(json);
    for (const nlohmann::json& j : doc.at("languages")) {
      RateText t;
      t.question = j.at("question").get<std::string>();
      t.action = j.at("action").get<std::string>();
      ReadSizes(j, "questionFont", t.questionFont);
      ReadSizes(j, "actionFont", t.actionFont);
      // When an id appears twice, the later entry wins.
      read[j.at("id").get<int32_t>()] = std::move(t);
    }
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  texts_ = std::move(read);
  return true;
}

// The reference points into this object, and a successful Parse replaces the map behind it.
const RateText& RateTexts::For(int32_t _language) const {
  auto found = texts_.find(_language);
  if (found != texts_.end()) return found->second;
  found = texts_.find(kEnglish);
  return found != texts_.end() ? found->second : english_;
}
