/*
 * Owns the process's one PrefsStore and follows each change made through Prefs with a save.
 */
#include "engine/storage/Prefs.h"

#include <memory>

namespace eng {
namespace {
std::unique_ptr<PrefsStore>& Current() {
  static std::unique_ptr<PrefsStore> store = std::make_unique<PrefsStore>();
  return store;
}
}  // namespace

// Replacing the store destroys the old one, so a reference taken from store() must not be kept
// across Open or Close.
void Prefs::Open(const std::filesystem::path& folder, std::chrono::milliseconds busyWait) {
  Current() = std::make_unique<PrefsStore>(folder / kFileName, busyWait);
}

void Prefs::Close() {
  // Must come before the replacement, as the store's destructor closes the file without saving.
  Current()->Save();
  Current() = std::make_unique<PrefsStore>();
}

PrefsStore& Prefs::store() { return *Current(); }

void Prefs::SetInt(const std::string& key, int value) {
  store().SetInt(key, value);
  Save();
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  store().SetString(key, value);
  Save();
}

void Prefs::DeleteKey(const std::string& key) {
  store().DeleteKey(key);
  Save();
}

void Prefs::DeleteAll() {
  store().DeleteAll();
  Save();
}

}  // namespace eng
