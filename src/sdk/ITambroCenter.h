#pragma once
// The SDK centre as the game and the SDK's views see it.

#include <cstdint>
#include <string>

#include "sdk/TambroDelegates.h"

namespace eng {
class Component;
}

class ITambroCenter {
 public:
  virtual ~ITambroCenter() = default;
  // The centre's own component, host of the SDK's timed sequences.
  virtual eng::Component* _monoBehaviour() = 0;
  // Stored music and sound switches; true (on) on a fresh installation.
  virtual bool GetMusic() = 0;
  virtual bool GetSound() = 0;
  // Current language id in the platform's system-language numbering (English 10, Russian 30, Ukrainian 38).
  virtual int32_t GetLanguage() = 0;
  // Before-showing true at once; parental gate, then settings; before-showing false, then finish.
  virtual void ShowSetting(DL_OnBeforeShowing _onBeforeShowing, DL_OnDone _onFinish) = 0;
  // The parental gate over the full-screen layer; the callback comes once with _YES (passed) or _ESC.
  virtual void ShowParentControl(DL_OnButtonResponce _onButtonResponce) = 0;
  // The device data, synchronously; nothing at all before the device information exists.
  virtual void GetData(DL_OnGetData _onGetData) = 0;
  virtual void ChangeOrientation(int32_t _orientation) = 0;
  // Dropped unless the events channel has accepted the events id.
  virtual void AddEvents(const std::string& _name, const std::string& _subName, const std::string& _extra,
                         float _value) = 0;
  virtual void AppQuit() = 0;
};

class ITambroCenterExtra {
 public:
  virtual ~ITambroCenterExtra() = default;
  virtual std::string _urlYourSite() = 0;
  // The rate dialog while the backend's rate window is open; otherwise only the result, _NONE.
  virtual void ShowRateApp(DL_OnBeforeShowing _onBeforeShowing, DL_OnRateAppResult _onRateAppResult) = 0;
  virtual void RateAppGotoMarket() = 0;
  virtual void OpenSite() = 0;
  virtual void MoreGames() = 0;
  virtual void SharedLink(const std::string& _title, const std::string& _link) = 0;
  virtual void SharedImage(const std::string& _titleOrUrl, const std::string& _imageName,
                           const std::string& _imageType) = 0;
  virtual void CheckPermissionCamera(DL_OnButtonResponce _onButtonResponce) = 0;
  // Exit confirmation; the callback comes once with the answer (_YES: leave).
  virtual void AppQuitTry(DL_OnButtonResponce _onButtonResponce) = 0;
};
