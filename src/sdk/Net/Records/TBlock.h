#pragma once
// One creative of a cross-promotion rule. Paths are relative to the content
// servers of the global settings.

#include <string>

struct TBlock {
  std::string Y;  // creative id, sent back with the ad events
  std::string C;  // click path
  std::string S;  // screen picture path
  std::string I;  // icon path
  std::string V;  // video path
  std::string T;  // title
  std::string D;  // description
  bool operator==(const TBlock&) const = default;
};

template <class Reader>
void Fields(Reader& r, TBlock& b) {
  r.String("Y", b.Y);
  r.String("C", b.C);
  r.String("S", b.S);
  r.String("I", b.I);
  r.String("V", b.V);
  r.String("T", b.T);
  r.String("D", b.D);
}
