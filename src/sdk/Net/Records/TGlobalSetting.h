#pragma once
// The backend's global settings, member "G" of the init answer.

#include <cstdint>
#include <string>

struct TGlobalSetting {
  std::string P;   // picture server of the own network
  std::string RD;  // click server
  std::string V;   // video server
  int32_t SessionPeriod = 0;
  int32_t K = 0;   // kids mode when not 0
  int32_t F = 0;   // sent, not used
  std::string PV;  // sent, not used
  int32_t CR = 0;  // content rating
  float Banner_IO_Screen_H = 0;
  float Banner_IO_Screen_W = 0;
  float Banner_Icon_H = 0;
  float Banner_Screen_H = 0;
  float Banner_Screen_W = 0;
  float Inter_Icon_H = 0;
  float Inter_Screen_H = 0;
  float Inter_Screen_W = 0;
  bool operator==(const TGlobalSetting&) const = default;

  // Stores the session period and the servers that are sent, then hands the view sizes, the content rating and
  // kids mode on, in this order.
  void Apply() const;
};

template <class Reader>
void Fields(Reader& r, TGlobalSetting& g) {
  r.String("P", g.P);
  r.String("RD", g.RD);
  r.String("V", g.V);
  r.Int("SessionPeriod", g.SessionPeriod);
  r.Int("K", g.K);
  r.Int("F", g.F);
  r.String("PV", g.PV);
  r.Int("CR", g.CR);
  r.Float("Banner_IO_Screen_H", g.Banner_IO_Screen_H);
  r.Float("Banner_IO_Screen_W", g.Banner_IO_Screen_W);
  r.Float("Banner_Icon_H", g.Banner_Icon_H);
  r.Float("Banner_Screen_H", g.Banner_Screen_H);
  r.Float("Banner_Screen_W", g.Banner_Screen_W);
  r.Float("Inter_Icon_H", g.Inter_Icon_H);
  r.Float("Inter_Screen_H", g.Inter_Screen_H);
  r.Float("Inter_Screen_W", g.Inter_Screen_W);
}
