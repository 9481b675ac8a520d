/*
 * Keeps one process-wide list of strings and masks each occurrence of them in a text.
 */
#include "engine/core/Secrets.h"

#include <vector>

namespace eng {
namespace {
std::vector<std::string>& List() {
  static std::vector<std::string> list;
  return list;
}
}  // namespace

void Secrets::Add(const std::string& secret) {
  // An empty string matches at every position, so Redact would never finish with one in the list.
  if (!secret.empty()) List().push_back(secret);
}
void Secrets::Clear() { List().clear(); }
bool Secrets::any() { return !List().empty(); }

std::string Secrets::Redact(std::string text) {
  // The search resumes 3 characters on, just past the inserted mask, so a mask is not searched
  // again.
  for (const std::string& s : List())
    for (size_t at = text.find(s); at != std::string::npos; at = text.find(s, at + 3))
      text.replace(at, s.size(), "***");
  return text;
}

}  // namespace eng
