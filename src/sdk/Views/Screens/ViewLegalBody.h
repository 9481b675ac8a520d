#pragma once
// The legal screen's document text: a block that wraps to a width, reports its
// height, and draws only the lines in the camera's view, each through one of a
// few line texts. A whole document drawn as one texture would be taller than
// many phones' graphics chips allow (a long policy runs to about 10,000
// pixels); a line is at most a few dozen. Line i is drawn by line text i mod
// their number, so while the text scrolls only the lines coming into view are
// rasterised anew.

#include <string>
#include <utility>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace eng {
class Text;
}

class ViewLegalBody : public eng::Renderer {
 public:
  std::string font = "DejaVuSans";
  float characterSize = 0.01f;
  eng::Color color;

  // Wraps `_text` to `_width` world units at `_fontSize`; lines break at line breaks and spaces.
  void SetText(const std::string& _text, int _fontSize, float _width);
  const std::vector<std::string>& lines() const { return m_lines; }
  // World height of one line and of the whole block.
  float lineHeight() const { return m_lineHeight; }
  float height() const { return m_lineHeight * float(m_lines.size()); }
  // The lines [first, last) that reach into the world band from `_top` down to `_bottom`.
  std::pair<size_t, size_t> VisibleLines(float _top, float _bottom) const;
  // Puts the lines of that band into their line texts, each at its place; the number of lines placed.
  size_t PlaceLines(float _top, float _bottom);
  // The line texts there are (in use or not): a screenful, never the document's length.
  size_t lineTexts() const { return m_pool.size(); }
  const eng::Text* lineText(size_t _k) const { return m_pool[_k]; }
  // The line text that draws line `_line`.
  const eng::Text* TextOfLine(size_t _line) const { return m_pool[_line % m_pool.size()]; }

  void Draw(const eng::DrawContext& _context) override;

 private:
  eng::Text* Measure();
  eng::Text* LineText(size_t _i);
  void Configure(eng::Text& _text) const;

  std::vector<std::string> m_lines;
  std::vector<eng::Text*> m_pool;
  eng::Text* m_measure = nullptr;
  int m_fontSize = 40;
  float m_width = 1;
  float m_lineHeight = 0;
};
