#pragma once
// Pixel sizes of one kind of creative, as the backend announces them.

class AdUnitSize {
 public:
  float m_iconHeight = 1;
  float m_screenHeight = 1;
  float m_screenWidth = 1;

  float _iconHeight() const { return m_iconHeight; }
  float _screenHeight() const { return m_screenHeight; }
  float _screenWidth() const { return m_screenWidth; }
};
