#pragma once
// What the settings screens ask of the SDK centre, in one place.

#include <string>

class SettingsCentre {
 public:
  static bool GetMusic();
  static bool GetSound();
  static void SetMusic(bool _on);
  static void SetSound(bool _on);
  static void MoreGames();
  static void OpenSite();
  static void RateAppGotoMarket();
  static std::string _urlYourSite();
};
