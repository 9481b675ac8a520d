#pragma once
// The SDK's callback types and result enumerations, as the game and every SDK
// part use them. An empty std::function is a null callback.

#include <cstdint>
#include <functional>
#include <string>

struct ETambroResult {
  enum E : int32_t { _INSTA = 0, _ALREADY_INSTALLED = 1, _ERROR = 99 };
};

struct EButtonResponse {
  enum E : int32_t { _YES = 0, _NO = 1, _LAITER = 2, _ESC = 3 };
};

struct EStoreType {
  enum E : int32_t { _GOOGLE_PLAY = 0, _HUAWEI = 1, _APPLE = 2, _AMAZON = 3 };
};

struct EContentRating {
  enum E : int32_t { _CHILDREN = 0, _TEEN = 1, _ADULT = 2 };
};

struct ERateAppResult {
  enum E : int32_t { _NONE = 0, _CANCEL = 1, _PARENT_FAILED = 2, _REDIRECT = 3 };
};

// State of an ad unit, and the reason handed to the game. 5 is not assigned.
struct EAdUnitStatus {
  enum E : int32_t {
    _NULL = 0,
    _NOT_USED = 1,
    _LOADING = 2,
    _FAILED = 3,
    _WAIT_PERIOD = 4,
    _READY = 6,
    _SHOWED = 7,
    _CLOSED = 8,
    _KIDS_MODE = 9,
  };
  static std::string GetString(E e) {
    switch (e) {
      case _NULL:
        return "_NULL";
      case _NOT_USED:
        return "_NOT_USED";
      case _LOADING:
        return "_LOADING";
      case _FAILED:
        return "_FAILED";
      case _WAIT_PERIOD:
        return "_WAIT_PERIOD";
      case _READY:
        return "_READY";
      case _SHOWED:
        return "_SHOWED";
      case _CLOSED:
        return "_CLOSED";
      case _KIDS_MODE:
        return "_KIDS_MODE";
    }
    return "_NULL";
  }
};

using DL_OnDone = std::function<void()>;
using DL_OnDoneOnDone = std::function<void(DL_OnDone _onDone)>;
using DL_OnResult = std::function<void(ETambroResult::E _eTambroResult)>;
using DL_OnButtonResponce = std::function<void(EButtonResponse::E _eButtonResponse)>;
using DL_OnRateAppResult = std::function<void(ERateAppResult::E _eRateAppResult)>;
using DL_OnRewardFinished = std::function<void(bool _isFinish, std::string _key, std::string _value)>;
using DL_OnBeforeShowing = std::function<void(bool _isBeforeShowing)>;
using DL_OnInterstitialClosed = std::function<void(EAdUnitStatus::E _status)>;
using DL_OnCheckPermissionCamera = std::function<void(EButtonResponse::E _eButtonResponse)>;
using DL_OnGetData = std::function<void(
    std::string _clientId, int32_t _clientType, std::string _storeType, std::string _operatingSystemVersion,
    std::string _packageName, std::string _bundleCode, std::string _deviceLanguage, EStoreType::E _eStoreType)>;
// A fade's callback (no arguments).
using OnFader = std::function<void()>;

// Runs a stored callback once: it is cleared before it is called, so a callback
// that stores a new one is not lost.
template <class F, class... A>
void CallOnce(F& callback, A&&... args) {
  if (!callback) return;
  F f = std::move(callback);
  callback = nullptr;
  f(std::forward<A>(args)...);
}
