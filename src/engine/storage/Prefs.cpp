#include "engine/storage/Prefs.h"

#include <memory>

namespace eng {
namespace {
std::unique_ptr<PrefsStore>& Current() {
  static std::unique_ptr<PrefsStore> store = std::make_unique<PrefsStore>();
  return store;
}
}  // namespace

void Prefs::Open(const std::filesystem::path& folder) { Current() = std::make_unique<PrefsStore>(folder / kFileName); }

void Prefs::Close() {
  Current()->Save();
  Current() = std::make_unique<PrefsStore>();
}

PrefsStore& Prefs::store() { return *Current(); }

}  // namespace eng
