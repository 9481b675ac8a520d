/*
 * Keeps listeners under increasing ids and passes an event to them in the order they were added.
 */
#include "engine/platform/SdlEvents.h"

#include <vector>

namespace eng {
namespace {
struct Entry {
  int id;
  SdlEvents::Listener listener;
};
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}
int g_next = 1;
}  // namespace

int SdlEvents::AddListener(Listener listener) {
  Entries().push_back({g_next, std::move(listener)});
  return g_next++;
}

void SdlEvents::RemoveListener(int id) {
  std::erase_if(Entries(), [id](const Entry& e) { return e.id == id; });
}

void SdlEvents::Dispatch(const SDL_Event& e) {
  for (size_t i = 0; i < Entries().size(); ++i) {
    // Called through a copy, because a listener may add or remove entries, which can move or
    // destroy the stored function while it runs.
    auto l = Entries()[i].listener;
    l(e);
  }
}

}  // namespace eng
