#pragma once
// The SDK's stored settings and counters, as its parts use them.

#include <cstdint>
#include <string>

#include "sdk/Ads/Enums/EAdUnitType.h"

class IdbLocal {
 public:
  virtual ~IdbLocal() = default;
  // True until the install event has been delivered; setting it (to anything) marks it delivered.
  virtual bool _firstStart() const = 0;
  virtual void _firstStart(bool delivered) = 0;
  virtual std::string _clientID() const = 0;
  virtual void _clientID(const std::string& id) = 0;
  // Seconds between session-time reports, at least 10.
  virtual int32_t _sessionPeriod() const = 0;
  virtual void _sessionPeriod(int32_t seconds) = 0;
  virtual int32_t _videoVolume() const = 0;
  virtual void _videoVolume(int32_t volume) = 0;
  // Content-server addresses of the own network's ads.
  virtual std::string _domenUrlClick() const = 0;
  virtual void _domenUrlClick(const std::string& url) = 0;
  virtual std::string _domenUrlImage() const = 0;
  virtual void _domenUrlImage(const std::string& url) = 0;
  virtual std::string _domenUrlVideo() const = 0;
  virtual void _domenUrlVideo(const std::string& url) = 0;
  // The stored default scenario of a kind; "" when none is stored.
  virtual std::string GetScenarioRules(EAdUnitType::E kind) const = 0;
  virtual void SetRewardData(int32_t _countPerDayMax, int32_t _rewardCountShowing24,
                             int32_t _rewardNextShowAvailable) = 0;
  virtual bool _isRewardAvailable() const = 0;
  // The stored next-show second minus now; negative once that second has passed.
  virtual int32_t _isRewardTimeOk() const = 0;
};
