/*
 * Splits the table's text into rows and cells once, in the constructor, and answers lookups from
 * them. Column turns a language id into a cell index, and Texts takes such indexes to build the
 * key-to-text map of one language. A missing column is -1 throughout and reads as empty cells.
 */
#include "sdk/Views/LocaleTable.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Split.h"

namespace {
int32_t LanguageId(const std::string& cell) {
  int32_t id = -1;
  auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), id);
  // The whole cell has to be a non-negative number: "10" gives 10, while "10x", "-3" and an empty
  // cell give -1.
  if (error != std::errc() || end != cell.data() + cell.size() || id < 0) {
    eng::Log::Error("Locales: header cell \"" + cell + "\" is not a language id; its column is ignored");
    return -1;
  }
  return id;
}
}  // namespace

LocaleTable::LocaleTable(const std::string& text) {
  for (std::string line : eng::Split(text, '\n')) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    rows_.push_back(eng::Split(line, '\t'));
  }
  if (rows_.empty()) return;
  const auto& header = rows_.front();
  // A bad header cell still takes its place, so that languages_[j] stays the language of column j
  // + 2.
  for (size_t i = 2; i < header.size(); ++i) languages_.push_back(LanguageId(header[i]));
}

int LocaleTable::Column(int32_t language) const {
  for (size_t j = 0; j < languages_.size(); ++j)
    if (languages_[j] == language) return int(j) + 2;
  return -1;
}

std::map<std::string, std::string> LocaleTable::Texts(int column, int fallbackColumn) const {
  std::map<std::string, std::string> texts;
  std::string category;
  for (size_t i = 1; i < rows_.size(); ++i) {
    const auto& row = rows_[i];
    if (row.size() == 1 && row[0].empty()) continue;  // an empty line
    if (!row[0].empty()) {
      category = row[0];
      continue;
    }
    if (row.size() < 2) continue;
    auto cell = [&row](int c) { return c >= 0 && size_t(c) < row.size() ? row[size_t(c)] : std::string(); };
    std::string text = cell(column);
    if (text.empty()) text = cell(fallbackColumn);
    // Category and key are joined with nothing between them: "menu_" and "ok" give "menu_ok".
    std::string key = category + row[1];
    if (!texts.emplace(key, text).second) eng::Log::Error("Locales: key \"" + key + "\" repeats; the first text stays");
  }
  return texts;
}
