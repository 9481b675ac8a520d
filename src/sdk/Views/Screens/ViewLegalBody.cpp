/*
 * Wraps a long text into lines and draws the ones in view through a small pool of line texts.
 * SetText does the wrapping with a hidden measuring text and fills the pool for a screenful. On
 * each Draw the camera's band goes through VisibleLines to PlaceLines, which reuses the pool in a
 * ring, and the block then draws the pool itself. SetText must come first, as the line height and
 * width it stores place everything else.
 */
#include "sdk/Views/Screens/ViewLegalBody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Text.h"

// Shared by the measuring text and the pool, so that lines are drawn with the same font and size
// they were wrapped with.
void ViewLegalBody::Configure(eng::Text& _text) const {
  _text.font = font;
  _text.characterSize = characterSize;
  _text.fontSize = m_fontSize;
  _text.color = color;
  _text.anchor = eng::TextAnchor::UpperLeft;
  _text.alignment = eng::TextAlignment::Left;
  _text.sortingOrder = sortingOrder;
}

// A text never drawn by itself: it wraps and measures.
eng::Text* ViewLegalBody::Measure() {
  if (!m_measure) {
    m_measure = eng::GameObject::Create("Measure", &gameObject())->AddComponent<eng::Text>();
    m_measure->SetShown(false);
  }
  return m_measure;
}

void ViewLegalBody::SetText(const std::string& _text, int _fontSize, float _width) {
  m_fontSize = _fontSize;
  m_width = _width;
  eng::Text* measure = Measure();
  Configure(*measure);
  measure->wrapWidth = _width;
  // A single letter gives the height of one line, which then serves as the step for the whole
  // block.
  measure->text.assign(1, 'X');
  m_lineHeight = measure->height();
  measure->text = _text;
  // An empty text gets no lines at all, so height() is 0.
  m_lines = _text.empty() ? std::vector<std::string>{} : measure->Lines();
  measure->text.clear();
  for (eng::Text* line : m_pool) Configure(*line);
  // A screenful of line texts now, so that drawing never creates objects (the views camera is 2 units high).
  float step = m_lineHeight * std::abs(transform().lossyScale().y);
  // With a step of 0.0625 this asks for index 33, so 34 texts; a band 2 units high touches at most
  // 33 lines. A zero step would divide by zero.
  if (step > 0) LineText(size_t(std::ceil(2 / step)) + 1);
}

std::pair<size_t, size_t> ViewLegalBody::VisibleLines(float _top, float _bottom) const {
  if (m_lineHeight <= 0 || m_lines.empty()) return {0, 0};
  float scale = std::abs(transform().lossyScale().y);
  float step = m_lineHeight * scale;
  float y0 = transform().position().y;  // the block's top edge
  // Line i spans [y0 - (i + 1) step, y0 - i step].
  float first = std::floor((y0 - _top) / step);
  float last = std::ceil((y0 - _bottom) / step);
  // Clamped while still a float, since a negative one cannot be cast to size_t. A block wholly
  // outside the band gets two equal ends, an empty range.
  auto clampIndex = [this](float i) { return size_t(std::clamp(i, 0.0f, float(m_lines.size()))); };
  return {clampIndex(first), clampIndex(last)};
}

eng::Text* ViewLegalBody::LineText(size_t _i) {
  while (m_pool.size() <= _i) {
    auto* line = eng::GameObject::Create("Line", &gameObject())->AddComponent<eng::Text>();
    Configure(*line);
    line->SetShown(false);  // drawn by the block, in its turn
    m_pool.push_back(line);
  }
  return m_pool[_i];
}

size_t ViewLegalBody::PlaceLines(float _top, float _bottom) {
  auto [first, last] = VisibleLines(_top, _bottom);
  // The pool grows before its size is read: i % n must give each visible line a text of its own.
  if (last > first) LineText(last - first - 1);
  size_t n = m_pool.size();
  std::vector<bool> used(n, false);
  for (size_t i = first; i < last; ++i) {
    eng::Text* line = m_pool[i % n];
    used[i % n] = true;
    if (line->text != m_lines[i]) line->text = m_lines[i];
    float z = line->transform().localPosition().z;
    line->transform().setLocalPosition({-m_width / 2, -m_lineHeight * float(i), z});
  }
  for (size_t k = 0; k < n; ++k)
    if (!used[k]) m_pool[k]->text.clear();
  return last - first;
}

void ViewLegalBody::Draw(const eng::DrawContext& _context) {
  const eng::Camera& camera = _context.camera();
  float centre = camera.transform().position().y;
  PlaceLines(centre + camera.orthographicSize, centre - camera.orthographicSize);
  for (eng::Text* line : m_pool) line->Draw(_context);  // an empty one draws nothing
}
