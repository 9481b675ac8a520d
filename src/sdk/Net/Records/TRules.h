#pragma once
// One rule of an ad kind's queue: which network shows, how often and how
// long; for the own network and the game top, what it shows.

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/Net/Records/TBlock.h"

struct TRules {
  int32_t U = 0;          // rule id, sent back with show and click events
  int32_t A = 0;          // ad network, an EAdNetworkType value
  int32_t L = 0;          // showing limit; 0 skips the rule
  int32_t V = 0;          // showings counted so far
  int32_t S = 0;          // show time in seconds
  int32_t P = 0;          // price level
  std::vector<TBlock> B;  // creatives of a cross-promotion rule
  std::string T;          // game-top entry: title, description, icon path, click path, creative id
  std::string D;
  std::string I;
  std::string C;
  std::string Y;
  int32_t iP = 0;  // game-top entry: paid and best flags
  int32_t iB = 0;
  int32_t R = 0;  // sent, not used
  bool operator==(const TRules&) const = default;
};

template <class Reader>
void Fields(Reader& r, TRules& t) {
  r.Int("U", t.U);
  r.Int("A", t.A);
  r.Int("L", t.L);
  r.Int("V", t.V);
  r.Int("S", t.S);
  r.Int("P", t.P);
  r.Records("B", t.B);
  r.String("T", t.T);
  r.String("D", t.D);
  r.String("I", t.I);
  r.String("C", t.C);
  r.String("Y", t.Y);
  r.Int("iP", t.iP);
  r.Int("iB", t.iB);
  r.Int("R", t.R);
}
