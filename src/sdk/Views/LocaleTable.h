#pragma once
// The localisation table's text: lines (CR LF or LF) of TAB-separated cells.
// Line 0 names the language of each column from cell 2 on; later lines are
// category lines (cell 0 set) or text lines (cell 0 empty, key in cell 1).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class LocaleTable {
 public:
  explicit LocaleTable(const std::string& text);

  // The language id of each column from 2 on; -1 for a cell that is not a number.
  const std::vector<int32_t>& languages() const { return languages_; }
  // The column of `language`, or -1.
  int Column(int32_t language) const;
  // Category + key -> the cell in `column`. A row too short for the column, or
  // with that cell empty, gives the cell in `fallbackColumn` (English); empty
  // lines are skipped and a repeated key keeps its first text.
  std::map<std::string, std::string> Texts(int column, int fallbackColumn) const;

 private:
  std::vector<std::vector<std::string>> rows_;
  std::vector<int32_t> languages_;
};
